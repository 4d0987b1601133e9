#pragma once

class MainData;

// Fills the items with their usage sets, and the shop shelf that sells them.
class ObjectLoaderForItem {
  public:
    static void loadItems(MainData* data);
    // Resolves item ids through the registry, so it runs after loadItems.
    static void loadShopItems(MainData* data);
};
