#include "gallery.h"

void shootShell(Gallery &) {}
