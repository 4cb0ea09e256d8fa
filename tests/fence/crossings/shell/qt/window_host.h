// A stand-in for the shell's test hook, so that the samples' includes reach a file as they
// would in the tree.
#pragma once
