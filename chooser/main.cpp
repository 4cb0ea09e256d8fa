#include "chooser_window.h"

int main(int argc, char** argv)
{
    return RunLabChooser(argc, argv);
}
