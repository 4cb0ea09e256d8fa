// A source at the shell's top that includes the toolkit, which belongs in shell/qt/: the
// fence must name it.
#include <QString>
