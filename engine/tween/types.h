/*
 * Declares the tween registration with TypeRegistry only forward declared, so includers do not
 * pull in its header.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace engine
