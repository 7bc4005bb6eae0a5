#pragma once
// The sound button's icon switch lives with the shell helpers.
#include "shell/helpers/SoundIcon.h"
