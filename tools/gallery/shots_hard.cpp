#include "gallery.h"

void shootHard(Gallery &) {}
