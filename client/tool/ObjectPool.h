#pragma once
// Pools of reusable objects, one per key for the whole run: objects that
// fights and scenes make by the dozen (damage numbers, flying texts, effect
// clips, cards, tips) are built once and reused. getObject hands out the
// object given back longest ago, or a new one when the pool is empty; the
// pool resets nothing: the user sets up what it takes and gives back only
// what it no longer shows. Pools grow without limit; a new game empties
// them all (the objects may belong to the skins of the game before).
//
//   auto& pool = ObjectPool<rt::TextField>::getPool();
//   auto field = pool.getObject();
//   ...
//   pool.returnObject(field);
//
// A pool of a pair builds the first class over a new object of the second
// (a number label over its digit strip); pools over skin classes, which are
// no C++ types, are keyed by a text with the factory of their first request.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Every pool of the run, so that one call can empty them all.
class ObjectPools {
public:
    static void emptyAll();

protected:
    static void enlist(std::function<void()> empty);
};

template <class T>
class ObjectPool : ObjectPools {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    static ObjectPool& getPool() {
        static ObjectPool pool([] { return std::make_shared<T>(); });
        return pool;
    }
    template <class C2>
    static ObjectPool& getPoolByTwoClass() {
        static ObjectPool pool([] { return std::make_shared<T>(std::make_shared<C2>()); });
        return pool;
    }
    static ObjectPool& getPoolByKey(const std::string& key, Factory make) {
        static std::map<std::string, std::unique_ptr<ObjectPool>> pools;
        auto& slot = pools[key];
        if (!slot) slot.reset(new ObjectPool(std::move(make)));
        return *slot;
    }

    std::shared_ptr<T> getObject() {
        if (idle_.empty()) return make_ ? make_() : nullptr;
        auto object = std::move(idle_.front());
        idle_.pop_front();
        return object;
    }
    // Not checked for an object given back twice.
    void returnObject(std::shared_ptr<T> object) {
        if (object) idle_.push_back(std::move(object));
    }
    size_t size() const { return idle_.size(); }

private:
    explicit ObjectPool(Factory make) : make_(std::move(make)) {
        enlist([this] { idle_.clear(); });
    }
    Factory make_;
    std::deque<std::shared_ptr<T>> idle_;
};
