#include "shop/sales/sale_offer.h"

namespace bw {

const SaleOffer& SaleOffer::Of(int packNumber) {
  using enum PurchaseType;
  static constexpr SaleOffer STARTER{GameStarterPack, "StarterPack", "90%", LangElement::starter_pack_unlim};
  static constexpr SaleOffer PACKS[] = {{SalePack1, "Pack1", "85%", LangElement::starter_pack_unlim},
                                        {SalePack2, "Pack2", "60%", LangElement::starter_pack_unlim},
                                        {SalePack3, "Pack3", "40%", LangElement::packs_sale_unlim},
                                        {SalePack4, "Pack4", "40%", LangElement::starter_pack_unlim}};
  // The window tells the unlimited lives that the pack really gives: the fourth pack gives two hours, not
  // ten, so it takes the text written for a few hours.
  static constexpr int PACK_BY_GROUP[] = {0, 0, 1, 1, 2, 3};
  return packNumber >= 0 && packNumber < std::ssize(PACK_BY_GROUP) ? PACKS[PACK_BY_GROUP[packNumber]]
                                                                   : STARTER;
}

}  // namespace bw
