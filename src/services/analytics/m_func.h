#pragma once
// Event sending for the game: one named event with its parameters to every analytics service at
// once. A service that is not initialised drops it without a trace; the others still get it.
#include <string>

#include "services/analytics/log_params.h"

class MFunc {
 public:
  // Main thread. In this order: the social SDK (the parameters as objects, no value), the
  // analytics SDK and the attribution SDK (the parameters as text).
  static void SendLog(const std::string& a_oLogName, const LogParams& a_oLogParams);
};
