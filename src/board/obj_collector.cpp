/*
 * Enters named objects in a shared table as they start.
 */
#include "board/obj_collector.h"

#include "board/g_data.h"
#include "platform/scene/field_reader.h"

void ObjCollector::start() {
  if (!GData::isInitScene() || !isCachingSelf || !gameObject()) return;
  // A later object of the same name replaces the earlier.
  ObjManager::objs()[gameObject()->name()] = gameObject();
}

void ObjCollector::readFields(const qe::FieldReader& fields) { fields.read("isCachingSelf", isCachingSelf); }
