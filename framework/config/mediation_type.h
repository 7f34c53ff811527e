// Which ad-mediation network serves the ads; remote configuration carries it as a number.
#pragma once

namespace framework {

enum class MediationType { MAX = 0, Vantix = 1, Ironsource = 2 };

}  // namespace framework
