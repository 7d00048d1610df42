/*
 * Describes a position and the points of interest around it to the generic reader and writer. Both
 * tables begin with VXParam's entries, and the position's poiList links them, since its items are
 * records of the first type. Coordinates, accuracy and distance are text like the rest, so code
 * that calculates with them has to parse them and expect none.
 */
#include "publisher/vx_plugin_records.h"

const VXMemberTable& TencentLocationPOI::Table() {
  // Built on the first call and kept until the program ends, so the returned reference may be
  // held.
  static const VXMemberTable members = VXMembers<TencentLocationPOI>(VXParam::Table())
                                           .String("name", &TencentLocationPOI::name)
                                           .String("address", &TencentLocationPOI::address)
                                           .String("catalog", &TencentLocationPOI::catalog)
                                           .String("distance", &TencentLocationPOI::distance)
                                           .String("latitude", &TencentLocationPOI::latitude)
                                           .String("longitude", &TencentLocationPOI::longitude)
                                           .String("uid", &TencentLocationPOI::uid)
                                           .String("direction", &TencentLocationPOI::direction);
  return members;
}

const VXMemberTable& TencentLocationData::Table() {
  using D = TencentLocationData;
  // Building this table does not build the other: the list entry stores only how to make and
  // recognise a TencentLocationPOI, whose own table is asked for later.
  static const VXMemberTable members = VXMembers<D>(VXParam::Table())
                                           .String("latitude", &D::latitude)
                                           .String("longitude", &D::longitude)
                                           .String("altitude", &D::altitude)
                                           .String("accuracy", &D::accuracy)
                                           .String("name", &D::name)
                                           .String("address", &D::address)
                                           .String("nation", &D::nation)
                                           .String("province", &D::province)
                                           .String("city", &D::city)
                                           .String("district", &D::district)
                                           .String("town", &D::town)
                                           .String("village", &D::village)
                                           .String("street", &D::street)
                                           .String("streetNo", &D::streetNo)
                                           .RecordList("poiList", &D::poiList);
  return members;
}
