// The two kinds of mount. One of each is equipped at a time.
#pragma once

namespace tg {

enum class MountTypes { Car, Glider };

}  // namespace tg
