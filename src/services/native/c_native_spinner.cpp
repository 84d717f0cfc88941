/*
 * Turns its object by a steady angle per real second. OnUpdate takes its step from the schedule
 * manager's unscaled time, not from the delta it is passed.
 */
#include "services/native/c_native_spinner.h"

#include <cmath>

#include "framework/core/c_schedule_manager.h"
#include "platform/scene/field_reader.h"

void CNativeSpinner::Start() {
  CComponent::Start();
  CScheduleManager::Instance()->AddComponent(this);
}

void CNativeSpinner::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  qe::GameObject* obj = gameObject();
  // Rotation is anticlockwise for positive degrees; kept within one turn so it never grows.
  const float turned = obj->localRotation() - m_fDegreesPerSecond * CScheduleManager::Instance()->UnscaleDeltaTime();
  // A 0.25 s step at 360 degrees a second subtracts 90; fmod keeps the sign, so the result lies
  // between -360 and 360.
  obj->setLocalRotation(std::fmod(turned, 360.0f));
}

void CNativeSpinner::readFields(const qe::FieldReader& a_oFields) {
  CComponent::readFields(a_oFields);
  a_oFields.read("degreesPerSecond", m_fDegreesPerSecond);
}
