#pragma once
// Deep copies of value objects: the copy is of the object's own class and
// shares nothing with the source.
//
// A copy starts from the class's copy constructor, which copies every plain
// field. A class whose fields hold other objects (through shared pointers)
// names those fields, and each is replaced by a copy of its own, made the
// same way:
//
//     struct CardVo {
//         int id = 0;
//         std::shared_ptr<ItemVo> item;
//         std::vector<std::shared_ptr<CardVo>> parts;
//         template <class F> void cloneFields(F& field) { field(item); field(parts); }
//     };
//     auto copy = CloneTool::clone(card);   // copy->item is a new ItemVo
//
// A field may be a shared pointer, a vector (of pointers or of values) or a
// value whose class has cloneFields. A class that is held through a base
// pointer gives the base `virtual std::shared_ptr<Base> cloneObject() const`
// (usually `return CloneTool::copyOf(*this);` in each derived class), so
// that the copy keeps the derived class.
//
// Records form trees. Deeper than kMaxDepth levels of objects (a cycle), the
// copy keeps sharing the deeper objects and one diagnostic line is written.
#include <memory>
#include <type_traits>
#include <vector>

class CloneTool {
public:
    static constexpr int kMaxDepth = 64;

    // A deep copy of the object; null for null.
    template <class T>
    static std::shared_ptr<T> clone(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        if constexpr (requires { source->cloneObject(); }) {
            return std::static_pointer_cast<T>(source->cloneObject());
        } else {
            return copyOf(*source);
        }
    }

    // A deep copy of a value (a record held by value).
    template <class T>
    static T clone(const T& value) {
        T copy(value);
        deepen(copy);
        return copy;
    }

    // A new object of exactly class T copied from the value, its object
    // fields copied in turn. For cloneObject implementations.
    template <class T>
    static std::shared_ptr<T> copyOf(const T& value) {
        auto copy = std::make_shared<T>(value);
        deepen(*copy);
        return copy;
    }

private:
    struct Field {
        template <class U>
        void operator()(U& field) const {
            deepen(field);
        }
    };

    template <class U>
    static void deepen(std::shared_ptr<U>& field) {
        if (!field) return;
        Depth depth;
        if (!depth.ok()) return;
        field = clone(std::shared_ptr<U>(field));
    }
    template <class U>
    static void deepen(std::vector<U>& list) {
        for (auto& entry : list) deepen(entry);
    }
    template <class U>
    static void deepen(U& value) {
        if constexpr (requires(Field f) { value.cloneFields(f); }) {
            Field f;
            value.cloneFields(f);
        }
    }

    // Counts the levels of objects being copied.
    class Depth {
    public:
        Depth();
        ~Depth() { --level(); }
        bool ok() const { return ok_; }

    private:
        static int& level();
        bool ok_;
    };
};
