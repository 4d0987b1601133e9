#pragma once

namespace engine {

// Reference-counted base of every engine object. A new object holds one reference;
// release() of the last one deletes it. autorelease() hands that first reference to the
// frame's pool, which drops it when the frame ends, unless someone retained the object.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

  private:
    unsigned int referenceCount_ = 1;
};

// Hands a new object to the frame's pool and gives it back with its own type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The create() idiom: an object whose initialisation succeeded is handed to the pool;
// one whose initialisation failed is destroyed and nothing is returned.
template <class T>
T* autoreleaseIfInitialised(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine

// Declares `static T* create()` for a class whose `bool init()` initialises it.
#define ENGINE_CREATE_FUNC(T)                                            \
    static T* create() {                                                 \
        T* object = new T();                                             \
        return engine::autoreleaseIfInitialised(object, object->init()); \
    }
