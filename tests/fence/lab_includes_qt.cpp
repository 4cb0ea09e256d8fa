// A lab's source that reaches for the toolkit. The build must refuse it: the toolkit's
// headers are the shell's alone.
#include <QWidget>
