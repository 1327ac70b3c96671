// The numbers of the card transition effects, as options, settings and game files hold them.
#pragma once

namespace tarvolin {

// 0 and 32 are "No Effect", 30/62 a random effect for every card, 31/63 one random effect per
// deal or draw; 1..29 are the fast effects and 33..61 the slow ones.
inline constexpr int kNoEffectFast = 0;
inline constexpr int kRandomEveryCardFast = 30;
inline constexpr int kRandomEveryDealFast = 31;
inline constexpr int kNoEffectSlow = 32;
inline constexpr int kRandomEveryCardSlow = 62;
inline constexpr int kRandomEveryDealSlow = 63;
inline constexpr int kLastEffect = 63;

// One random effect for the whole deal or draw: the round asks for a fresh pick before it.
constexpr bool IsRandomEveryDeal(int wipe_no) {
  return wipe_no == kRandomEveryDealFast || wipe_no == kRandomEveryDealSlow;
}

}  // namespace tarvolin
