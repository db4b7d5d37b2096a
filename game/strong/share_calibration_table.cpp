/*
 * Defines the table with empty cells, for which CalibratedShare returns shares unchanged.
 */
#include "game/strong/share_calibration.h"

namespace drevik {

const ShareCalibration MasterCalibration = {};

}  // namespace drevik
