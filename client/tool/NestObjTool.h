#pragma once
// Tests on the display tree: is a touched object inside a given control, or
// inside an object of a given kind. Each walks from the given object up
// through its parents, the topmost ancestor included; a null start answers
// no.
#include "rt/display/DisplayObject.h"

struct NestObjTool {
    // True when target is the object or the object is one of its ancestors.
    static bool isObject(const rt::DisplayObject* target, const rt::DisplayObject* object) {
        if (!object) return false;
        for (const rt::DisplayObject* o = target; o; o = o->parent())
            if (o == object) return true;
        return false;
    }

    // The nearest of target and its ancestors that is a Kind (or derived
    // from it), else null.
    template <class Kind>
    static Kind* getClassInstance(rt::DisplayObject* target) {
        for (rt::DisplayObject* o = target; o; o = o->parent())
            if (auto* k = dynamic_cast<Kind*>(o)) return k;
        return nullptr;
    }

    // True when target or one of its ancestors is a Kind.
    template <class Kind>
    static bool isClass(rt::DisplayObject* target) {
        return getClassInstance<Kind>(target) != nullptr;
    }
};
