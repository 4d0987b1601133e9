'use strict';
// The places the page knows by their position, for a phone that says where it is without a
// server to ask: Tokyo's twenty-three wards, each by its ward office. A position is the ward
// whose office is nearest, when one lies within kReachKm; anywhere else is a place the page
// does not know (the game then asks as it does when the phone cannot say).
window.mofutaPlaces = (() => {
  const kReachKm = 6;
  const kWards = [
    ['千代田区', 35.6940, 139.7536], ['中央区', 35.6707, 139.7720], ['港区', 35.6581, 139.7516],
    ['新宿区', 35.6938, 139.7034], ['文京区', 35.7081, 139.7524], ['台東区', 35.7126, 139.7800],
    ['墨田区', 35.7107, 139.8015], ['江東区', 35.6729, 139.8171], ['品川区', 35.6092, 139.7301],
    ['目黒区', 35.6415, 139.6982], ['大田区', 35.5613, 139.7160], ['世田谷区', 35.6464, 139.6532],
    ['渋谷区', 35.6640, 139.6982], ['中野区', 35.7074, 139.6637], ['杉並区', 35.6995, 139.6364],
    ['豊島区', 35.7261, 139.7167], ['北区', 35.7528, 139.7336], ['荒川区', 35.7360, 139.7834],
    ['板橋区', 35.7512, 139.7093], ['練馬区', 35.7356, 139.6517], ['足立区', 35.7750, 139.8044],
    ['葛飾区', 35.7434, 139.8472], ['江戸川区', 35.7066, 139.8683],
  ];
  const kEarthRadiusKm = 6371;
  const radians = degrees => degrees * Math.PI / 180;

  // Great-circle distance (haversine).
  function distanceKm(latitude1, longitude1, latitude2, longitude2) {
    const a = Math.sin(radians(latitude2 - latitude1) / 2) ** 2 +
      Math.cos(radians(latitude1)) * Math.cos(radians(latitude2)) *
      Math.sin(radians(longitude2 - longitude1) / 2) ** 2;
    return 2 * kEarthRadiusKm * Math.asin(Math.min(1, Math.sqrt(a)));
  }

  // The name of the place at a position, or '' for one the page does not know.
  function nameAt(latitude, longitude) {
    if (!Number.isFinite(latitude) || !Number.isFinite(longitude)) return '';
    let best = '';
    let bestKm = kReachKm;
    for (const [name, wardLatitude, wardLongitude] of kWards) {
      const km = distanceKm(latitude, longitude, wardLatitude, wardLongitude);
      if (km <= bestKm) {
        best = name;
        bestKm = km;
      }
    }
    return best;
  }

  return {nameAt};
})();
