#include "gallery.h"

void shootNormal(Gallery &) {}
