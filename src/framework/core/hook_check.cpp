/*
 * Passes each hook flagged unset to the field reader as an error naming it.
 */
#include "framework/core/hook_check.h"

#include <string>

#include "platform/scene/field_reader.h"

void RequireHooks(const qe::FieldReader& a_oFields, std::initializer_list<NeededHook> a_oHooks) {
  // The flags are values the caller computed beforehand; an empty list reports nothing.
  for (const NeededHook& hook : a_oHooks)
    if (!hook.isSet)
      a_oFields.error("the hook " + std::string(hook.name) +
                      " is not set: the app's wiring (quenlode::InstallGameHooks) fills it before any scene loads");
}
