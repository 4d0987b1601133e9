#pragma once

class MainData;

// Fills the family members who visit the field and hand out an item in the bonus scene.
class ObjectLoaderForFamilyChara {
  public:
    static void loadFamilyChara(MainData* data);
};
