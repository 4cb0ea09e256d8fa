#include "areas.h"

namespace varnok {

shell::Rect ButtonRect(Button button)
{
    const int top = 50 + 90 * static_cast<int>(button);
    return {670, top, 765, top + 50};
}

}  // namespace varnok
