#include "shell/lab_chooser.h"

int main(int argc, char** argv)
{
    return shell::RunLabChooser(argc, argv);
}
