/*
 * Evaluates e^x, 2^x, log x and log2 x by splitting the argument into a power of two, a small
 * remainder and, on the fast paths, a table index, then summing a short series in the remainder.
 * Each fast kernel returns one double; each precise kernel uses no value table, runs a longer
 * series in double-double and returns a DD. A caller runs the fast kernel, tests the result with
 * NearHalfway, and calls the precise kernel only when that double cannot settle the rounding. The
 * kernels share constant tables and no mutable state. None checks its argument, so the caller must
 * first remove zeros, infinities, NaNs and out-of-range values.
 */
#pragma once

// The kernels shared by the library's own exponentials, logarithms and power: the
// double-precision fast paths (relative errors below 2^-43) and the double-double
// precise paths (relative errors near 2^-100), with their tables. Internal to the
// correctly rounded functions (ExpLog.cpp, Pow.cpp).

#include "crmath/DoubleDouble.h"

#include <cstdint>
#include <cstring>

namespace Orvix::detail::explog {

// 2^(j/256), j = 0 to 255, rounded to double, as bit patterns less j 2^44: adding n 2^44 for
// n = 256 k + j gives the bits of 2^k 2^(j/256).
// clang-format off
inline constexpr std::uint64_t kExp2Bits[256] = {
    0x3ff0000000000000ull, 0x3feffb1afa5abcbfull, 0x3feff63da9fb3335ull, 0x3feff168143b0281ull,
    0x3fefec9a3e778061ull, 0x3fefe7d42e11bbccull, 0x3fefe315e86e7f85ull, 0x3fefde5f72f654b1ull,
    0x3fefd9b0d3158574ull, 0x3fefd50a0e3c1f89ull, 0x3fefd06b29ddf6deull, 0x3fefcbd42b72a836ull,
    0x3fefc74518759bc8ull, 0x3fefc2bdf66607e0ull, 0x3fefbe3ecac6f383ull, 0x3fefb9c79b1f3919ull,
    0x3fefb5586cf9890full, 0x3fefb0f145e46c85ull, 0x3fefac922b7247f7ull, 0x3fefa83b23395decull,
    0x3fefa3ec32d3d1a2ull, 0x3fef9fa55fdfa9c5ull, 0x3fef9b66affed31bull, 0x3fef973028d7233eull,
    0x3fef9301d0125b51ull, 0x3fef8edbab5e2ab6ull, 0x3fef8abdc06c31ccull, 0x3fef86a814f204abull,
    0x3fef829aaea92de0ull, 0x3fef7e95934f312eull, 0x3fef7a98c8a58e51ull, 0x3fef76a45471c3c2ull,
    0x3fef72b83c7d517bull, 0x3fef6ed48695bbc0ull, 0x3fef6af9388c8deaull, 0x3fef672658375d2full,
    0x3fef635beb6fcb75ull, 0x3fef5f99f8138a1cull, 0x3fef5be084045cd4ull, 0x3fef582f95281c6bull,
    0x3fef54873168b9aaull, 0x3fef50e75eb44027ull, 0x3fef4d5022fcd91dull, 0x3fef49c18438ce4dull,
    0x3fef463b88628cd6ull, 0x3fef42be3578a819ull, 0x3fef3f49917ddc96ull, 0x3fef3bdda27912d1ull,
    0x3fef387a6e756238ull, 0x3fef351ffb82140aull, 0x3fef31ce4fb2a63full, 0x3fef2e85711ece75ull,
    0x3fef2b4565e27cddull, 0x3fef280e341ddf29ull, 0x3fef24dfe1f56381ull, 0x3fef21ba7591bb70ull,
    0x3fef1e9df51fdee1ull, 0x3fef1b8a66d10f13ull, 0x3fef187fd0dad990ull, 0x3fef157e39771b2full,
    0x3fef1285a6e4030bull, 0x3fef0f961f641589ull, 0x3fef0cafa93e2f56ull, 0x3fef09d24abd886bull,
    0x3fef06fe0a31b715ull, 0x3fef0432edeeb2fdull, 0x3fef0170fc4cd831ull, 0x3feefeb83ba8ea32ull,
    0x3feefc08b26416ffull, 0x3feef96266e3fa2dull, 0x3feef6c55f929ff1ull, 0x3feef431a2de883bull,
    0x3feef1a7373aa9cbull, 0x3feeef26231e754aull, 0x3feeecae6d05d866ull, 0x3feeea401b7140efull,
    0x3feee7db34e59ff7ull, 0x3feee57fbfec6cf4ull, 0x3feee32dc313a8e5ull, 0x3feee0e544ede173ull,
    0x3feedea64c123422ull, 0x3feedc70df1c5175ull, 0x3feeda4504ac801cull, 0x3feed822c367a024ull,
    0x3feed60a21f72e2aull, 0x3feed3fb2709468aull, 0x3feed1f5d950a897ull, 0x3feecffa3f84b9d4ull,
    0x3feece086061892dull, 0x3feecc2042a7d232ull, 0x3feeca41ed1d0057ull, 0x3feec86d668b3237ull,
    0x3feec6a2b5c13cd0ull, 0x3feec4e1e192aed2ull, 0x3feec32af0d7d3deull, 0x3feec17dea6db7d7ull,
    0x3feebfdad5362a27ull, 0x3feebe41b817c114ull, 0x3feebcb299fddd0dull, 0x3feebb2d81d8abffull,
    0x3feeb9b2769d2ca7ull, 0x3feeb8417f4531eeull, 0x3feeb6daa2cf6642ull, 0x3feeb57de83f4eefull,
    0x3feeb42b569d4f82ull, 0x3feeb2e2f4f6ad27ull, 0x3feeb1a4ca5d920full, 0x3feeb070dde910d2ull,
    0x3feeaf4736b527daull, 0x3feeae27dbe2c4cfull, 0x3feead12d497c7fdull, 0x3feeac0827ff07ccull,
    0x3feeab07dd485429ull, 0x3feeaa11fba87a03ull, 0x3feea9268a5946b7ull, 0x3feea84590998b93ull,
    0x3feea76f15ad2148ull, 0x3feea6a320dceb71ull, 0x3feea5e1b976dc09ull, 0x3feea52ae6cdf6f4ull,
    0x3feea47eb03a5585ull, 0x3feea3dd1d1929fdull, 0x3feea34634ccc320ull, 0x3feea2b9febc8fb7ull,
    0x3feea23882552225ull, 0x3feea1c1c70833f6ull, 0x3feea155d44ca973ull, 0x3feea0f4b19e9538ull,
    0x3feea09e667f3bcdull, 0x3feea052fa75173eull, 0x3feea012750bdabfull, 0x3fee9fdcddd47645ull,
    0x3fee9fb23c651a2full, 0x3fee9f9298593ae5ull, 0x3fee9f7df9519484ull, 0x3fee9f7466f42e87ull,
    0x3fee9f75e8ec5f74ull, 0x3fee9f8286ead08aull, 0x3fee9f9a48a58174ull, 0x3fee9fbd35d7cbfdull,
    0x3fee9feb564267c9ull, 0x3feea024b1ab6e09ull, 0x3feea0694fde5d3full, 0x3feea0b938ac1cf6ull,
    0x3feea11473eb0187ull, 0x3feea17b0976cfdbull, 0x3feea1ed0130c132ull, 0x3feea26a62ff86f0ull,
    0x3feea2f336cf4e62ull, 0x3feea3878491c491ull, 0x3feea427543e1a12ull, 0x3feea4d2add106d9ull,
    0x3feea589994cce13ull, 0x3feea64c1eb941f7ull, 0x3feea71a4623c7adull, 0x3feea7f4179f5b21ull,
    0x3feea8d99b4492edull, 0x3feea9cad931a436ull, 0x3feeaac7d98a6699ull, 0x3feeabd0a478580full,
    0x3feeace5422aa0dbull, 0x3feeae05bad61778ull, 0x3feeaf3216b5448cull, 0x3feeb06a5e0866d9ull,
    0x3feeb1ae99157736ull, 0x3feeb2fed0282c8aull, 0x3feeb45b0b91ffc6ull, 0x3feeb5c353aa2fe2ull,
    0x3feeb737b0cdc5e5ull, 0x3feeb8b82b5f98e5ull, 0x3feeba44cbc8520full, 0x3feebbdd9a7670b3ull,
    0x3feebd829fde4e50ull, 0x3feebf33e47a22a2ull, 0x3feec0f170ca07baull, 0x3feec2bb4d53fe0dull,
    0x3feec49182a3f090ull, 0x3feec674194bb8d5ull, 0x3feec86319e32323ull, 0x3feeca5e8d07f29eull,
    0x3feecc667b5de565ull, 0x3feece7aed8eb8bbull, 0x3feed09bec4a2d33ull, 0x3feed2c980460ad8ull,
    0x3feed503b23e255dull, 0x3feed74a8af46052ull, 0x3feed99e1330b358ull, 0x3feedbfe53c12e59ull,
    0x3feede6b5579fdbfull, 0x3feee0e521356ebaull, 0x3feee36bbfd3f37aull, 0x3feee5ff3a3c2774ull,
    0x3feee89f995ad3adull, 0x3feeeb4ce622f2ffull, 0x3feeee07298db666ull, 0x3feef0ce6c9a8952ull,
    0x3feef3a2b84f15fbull, 0x3feef68415b749b1ull, 0x3feef9728de5593aull, 0x3feefc6e29f1c52aull,
    0x3feeff76f2fb5e47ull, 0x3fef028cf22749e4ull, 0x3fef05b030a1064aull, 0x3fef08e0b79a6f1full,
    0x3fef0c1e904bc1d2ull, 0x3fef0f69c3f3a207ull, 0x3fef12c25bd71e09ull, 0x3fef16286141b33dull,
    0x3fef199bdd85529cull, 0x3fef1d1cd9fa652cull, 0x3fef20ab5fffd07aull, 0x3fef244778fafb22ull,
    0x3fef27f12e57d14bull, 0x3fef2ba88988c933ull, 0x3fef2f6d9406e7b5ull, 0x3fef33405751c4dbull,
    0x3fef3720dcef9069ull, 0x3fef3b0f2e6d1675ull, 0x3fef3f0b555dc3faull, 0x3fef43155b5bab74ull,
    0x3fef472d4a07897cull, 0x3fef4b532b08c968ull, 0x3fef4f87080d89f2ull, 0x3fef53c8eacaa1d6ull,
    0x3fef5818dcfba487ull, 0x3fef5c76e862e6d3ull, 0x3fef60e316c98398ull, 0x3fef655d71ff6075ull,
    0x3fef69e603db3285ull, 0x3fef6e7cd63a8315ull, 0x3fef7321f301b460ull, 0x3fef77d5641c0658ull,
    0x3fef7c97337b9b5full, 0x3fef81676b197d17ull, 0x3fef864614f5a129ull, 0x3fef8b333b16ee12ull,
    0x3fef902ee78b3ff6ull, 0x3fef953924676d76ull, 0x3fef9a51fbc74c83ull, 0x3fef9f7977cdb740ull,
    0x3fefa4afa2a490daull, 0x3fefa9f4867cca6eull, 0x3fefaf482d8e67f1ull, 0x3fefb4aaa2188510ull,
    0x3fefba1bee615a27ull, 0x3fefbf9c1cb6412aull, 0x3fefc52b376bba97ull, 0x3fefcac948dd7274ull,
    0x3fefd0765b6e4540ull, 0x3fefd632798844f8ull, 0x3fefdbfdad9cbe14ull, 0x3fefe1d802243c89ull,
    0x3fefe7c1819e90d8ull, 0x3fefedba3692d514ull, 0x3feff3c22b8f71f1ull, 0x3feff9d96b2a23d9ull,
};
// clang-format on
// 2^(r/256) = 1 + sum c_k r^k for |r| <= 1/2: c_k = (ln 2 / 256)^k / k!, k = 1 to 3 (the
// truncation is below 2^-42.7 relative).
inline constexpr double kExp2Poly[3] = {0x1.62e42fefa39efp-9, 0x1.ebfbdff82c58fp-19, 0x1.c6b08d704a0c0p-29};

// The logarithm's table. A positive normal float x = 2^e z with z in [0x1.6670p-1,
// 0x1.6670p+0) (bit patterns from kLogOffset on); interval j holds the z whose bit
// patterns lie in [kLogOffset + j 2^16, kLogOffset + (j + 1) 2^16). Interval 76 is
// centred on 1, and the table starts at the lowest of its interval boundaries that is at
// least 0.7 (kLogOffset = 0x3f800000 - 76.5 2^16). kLogInvC[j] is 1/c_j for the
// interval's midpoint c_j, rounded to a multiple of 2^-28 (at most 29 significant bits),
// so z / c_j - 1 = z * kLogInvC[j] - 1 is exact, and |r| <= 2^-8; the interval around 1
// has 1/c = 1. kLogC[j] = -log(kLogInvC[j]) and kLog2C[j] = -log2(kLogInvC[j]), rounded
// to double.
inline constexpr std::uint32_t kLogOffset = 0x3f338000u;
// clang-format off
inline constexpr double kLogInvC[128] = {
    0x1.6c16c17000000p+0, 0x1.6a13cd1000000p+0, 0x1.6816817000000p+0, 0x1.661ec6a000000p+0,
    0x1.642c859000000p+0, 0x1.623fa77000000p+0, 0x1.6058160000000p+0, 0x1.5e75bb9000000p+0,
    0x1.5c9882c000000p+0, 0x1.5ac056b000000p+0, 0x1.58ed231000000p+0, 0x1.571ed3c000000p+0,
    0x1.5555555000000p+0, 0x1.5390949000000p+0, 0x1.51d07eb000000p+0, 0x1.5015015000000p+0,
    0x1.4e5e0a7000000p+0, 0x1.4cab887000000p+0, 0x1.4afd6a0000000p+0, 0x1.49539e4000000p+0,
    0x1.47ae148000000p+0, 0x1.460cbc8000000p+0, 0x1.446f865000000p+0, 0x1.42d6626000000p+0,
    0x1.4141414000000p+0, 0x1.3fb0140000000p+0, 0x1.3e22cbd000000p+0, 0x1.3c995a4000000p+0,
    0x1.3b13b14000000p+0, 0x1.3991c2c000000p+0, 0x1.3813814000000p+0, 0x1.3698df4000000p+0,
    0x1.3521cfb000000p+0, 0x1.33ae45b000000p+0, 0x1.323e34a000000p+0, 0x1.30d1901000000p+0,
    0x1.2f684be000000p+0, 0x1.2e025c0000000p+0, 0x1.2c9fb4e000000p+0, 0x1.2b404ad000000p+0,
    0x1.29e412a000000p+0, 0x1.288b013000000p+0, 0x1.27350b9000000p+0, 0x1.25e2271000000p+0,
    0x1.2492492000000p+0, 0x1.2345679000000p+0, 0x1.21fb781000000p+0, 0x1.20b470c000000p+0,
    0x1.1f7047e000000p+0, 0x1.1e2ef3b000000p+0, 0x1.1cf06ae000000p+0, 0x1.1bb4a40000000p+0,
    0x1.1a7b961000000p+0, 0x1.1945381000000p+0, 0x1.1811812000000p+0, 0x1.16e0689000000p+0,
    0x1.15b1e5f000000p+0, 0x1.1485f0e000000p+0, 0x1.135c811000000p+0, 0x1.12358e7000000p+0,
    0x1.1111111000000p+0, 0x1.0fef011000000p+0, 0x1.0ecf56c000000p+0, 0x1.0db20a9000000p+0,
    0x1.0c97150000000p+0, 0x1.0b7e6ec000000p+0, 0x1.0a6810a000000p+0, 0x1.0953f39000000p+0,
    0x1.0842108000000p+0, 0x1.073260a000000p+0, 0x1.0624dd3000000p+0, 0x1.05197f8000000p+0,
    0x1.0410410000000p+0, 0x1.03091b5000000p+0, 0x1.0204081000000p+0, 0x1.0101010000000p+0,
    0x1.0000000000000p+0, 0x1.fc07f02000000p-1, 0x1.f81f820000000p-1, 0x1.f44659e000000p-1,
    0x1.f07c1f0000000p-1, 0x1.ecc07b4000000p-1, 0x1.e9131ac000000p-1, 0x1.e573aca000000p-1,
    0x1.e1e1e1e000000p-1, 0x1.de5d6e4000000p-1, 0x1.dae6076000000p-1, 0x1.d77b654000000p-1,
    0x1.d41d41e000000p-1, 0x1.d0cb590000000p-1, 0x1.cd8568a000000p-1, 0x1.ca4b306000000p-1,
    0x1.c71c71c000000p-1, 0x1.c3f8f02000000p-1, 0x1.c0e0704000000p-1, 0x1.bdd2b8a000000p-1,
    0x1.bacf914000000p-1, 0x1.b7d6c3e000000p-1, 0x1.b4e81b4000000p-1, 0x1.b203640000000p-1,
    0x1.af286bc000000p-1, 0x1.ac5701a000000p-1, 0x1.a98ef60000000p-1, 0x1.a6d01a6000000p-1,
    0x1.a41a41a000000p-1, 0x1.a16d3fa000000p-1, 0x1.9ec8e96000000p-1, 0x1.9c2d14e000000p-1,
    0x1.999999a000000p-1, 0x1.970e4f8000000p-1, 0x1.948b0fc000000p-1, 0x1.920fb4a000000p-1,
    0x1.8f9c190000000p-1, 0x1.8d3018e000000p-1, 0x1.8acb910000000p-1, 0x1.886e5f0000000p-1,
    0x1.8618618000000p-1, 0x1.83c977a000000p-1, 0x1.8181818000000p-1, 0x1.7f405fe000000p-1,
    0x1.7d05f42000000p-1, 0x1.7ad2208000000p-1, 0x1.78a4c82000000p-1, 0x1.767dce4000000p-1,
    0x1.745d174000000p-1, 0x1.7242880000000p-1, 0x1.702e05c000000p-1, 0x1.6e1f76c000000p-1,
};
// clang-format on
// clang-format off
inline constexpr double kLogC[128] = {
    -0x1.68ac83f4c6a14p-2, -0x1.630030a4eac49p-2, -0x1.5d5bde0c15f30p-2, -0x1.57bf752e0d1fbp-2,
    -0x1.522ae0718a3d8p-2, -0x1.4c9e09e132c3cp-2, -0x1.4718dc171c41bp-2, -0x1.419b42461e8c7p-2,
    -0x1.3c25278733184p-2, -0x1.36b6776ba1117p-2, -0x1.314f1e34b5ce4p-2, -0x1.2bef07bec9354p-2,
    -0x1.269621034db92p-2, -0x1.214456d32b8d4p-2, -0x1.1bf9963b26b95p-2, -0x1.16b5ccba8fb73p-2,
    -0x1.1178e8197e47cp-2, -0x1.0c42d66ed62e3p-2, -0x1.071385f4d5862p-2, -0x1.01eae5716c691p-2,
    -0x1.f991c6eb3b379p-3, -0x1.ef5ade51cffe6p-3, -0x1.e530efd771012p-3, -0x1.db13db1e48940p-3,
    -0x1.d1037f1e55e7bp-3, -0x1.c6ffbc8f00f71p-3, -0x1.bd08738ebd8adp-3, -0x1.b31d8543bce3dp-3,
    -0x1.a93ed3e8ad9e3p-3, -0x1.9f6c406689664p-3, -0x1.95a5ae037017fp-3, -0x1.8beafec18fe8cp-3,
    -0x1.823c16431a3c2p-3, -0x1.7898d82fc4c73p-3, -0x1.6f0128a556abcp-3, -0x1.6574ebd44133ap-3,
    -0x1.5bf406dd43db2p-3, -0x1.527e5e2a1b58dp-3, -0x1.4913d8693b561p-3, -0x1.3fb45a59128ccp-3,
    -0x1.365fcb0d59016p-3, -0x1.2d1610fbe813ap-3, -0x1.23d712db9c202p-3, -0x1.1aa2b819bf72ap-3,
    -0x1.1178e8027e47cp-3, -0x1.08598b8663a07p-3, -0x1.fe89137fbd566p-4, -0x1.ec7397d4a1120p-4,
    -0x1.da727670446a2p-4, -0x1.c8857fe2c4b23p-4, -0x1.b6ac892ed5b1cp-4, -0x1.a4e763cb1bc38p-4,
    -0x1.9335e5bd94989p-4, -0x1.8197e35d0e3f0p-4, -0x1.700d3122ac0e1p-4, -0x1.5e95a49c791cbp-4,
    -0x1.4d31156607eacp-4, -0x1.3bdf5a731ee64p-4, -0x1.2aa04a12717a5p-4, -0x1.1973bcbd65567p-4,
    -0x1.08598b49e3a07p-4, -0x1.eea31c026b87cp-5, -0x1.ccb73d0ddb2ccp-5, -0x1.aaef2de5b10fcp-5,
    -0x1.894aa1c9fb343p-5, -0x1.67c94ee54bb58p-5, -0x1.466aec7ade3e9p-5, -0x1.252f32f6d183fp-5,
    -0x1.0415d81e74444p-5, -0x1.c63d2da94aaf1p-6, -0x1.849252c48cabfp-6, -0x1.432a92f980cc1p-6,
    -0x1.0205648935847p-6, -0x1.824489408a2aap-7, -0x1.010157488de71p-7, -0x1.0080549588b35p-8,
    0x0.0p+0, 0x1.fe02a69106789p-8, 0x1.fc0a890fc03e4p-7, 0x1.7b91b1155b11bp-6,
    0x1.f829b1e783300p-6, 0x1.39e87a97ebd60p-5, 0x1.77458f532dcfcp-5, 0x1.b42dd605971bfp-5,
    0x1.f0a30c21162a6p-5, 0x1.16536ee637ae1p-4, 0x1.341d79c5bd1d1p-4, 0x1.51b074546183fp-4,
    0x1.6f0d284656b4cp-4, 0x1.8c345d1319b21p-4, 0x1.a926d318ad564p-4, 0x1.c5e5489bbc743p-4,
    0x1.e2707722af2e6p-4, 0x1.fec912fbbeabbp-4, 0x1.0d77e7a908e59p-3, 0x1.1b72ad33f67a0p-3,
    0x1.29552fb9ff523p-3, 0x1.371fc1f6e8f74p-3, 0x1.44d2b710b7d1ep-3, 0x1.526e5e5a1b438p-3,
    0x1.5ff3073a793d4p-3, 0x1.6d60feac9d21dp-3, 0x1.7ab890410d909p-3, 0x1.87fa06910c911p-3,
    0x1.9525a9e3456b4p-3, 0x1.a23bc1d52b563p-3, 0x1.af3c949e0bff3p-3, 0x1.bc286789d8cd6p-3,
    0x1.c8ff7c59a9a22p-3, 0x1.d5c216b8fbb91p-3, 0x1.e2707726af2e6p-3, 0x1.ef0adcaec5936p-3,
    0x1.fb9186b5e3e2bp-3, 0x1.04025929cd041p-2, 0x1.0a324e0f390e3p-2, 0x1.1058bfb6e4ad5p-2,
    0x1.1675cacaba60ep-2, 0x1.1c898c34199fbp-2, 0x1.22941fc0f7966p-2, 0x1.2895a113686a3p-2,
    0x1.2e8e2b9811d31p-2, 0x1.347dd9cf87d55p-2, 0x1.3a64c53f945eap-2, 0x1.404308716a7e4p-2,
    0x1.4618bc31c5ec2p-2, 0x1.4be5f937778a1p-2, 0x1.51aad874df82dp-2, 0x1.5767715355a6cp-2,
};
// clang-format on
// clang-format off
inline constexpr double kLog2C[128] = {
    -0x1.042bd4c1971a1p-1, -0x1.001433213c344p-1, -0x1.f804aead82bc8p-2, -0x1.efec619b26afap-2,
    -0x1.e7df5fe256025p-2, -0x1.dfdd89d52a8d9p-2, -0x1.d7e6c094ae102p-2, -0x1.cffae61e4cb5cp-2,
    -0x1.c819dc4a20978p-2, -0x1.c043859dd3862p-2, -0x1.b877c59d0247ep-2, -0x1.b0b67f39a28e1p-2,
    -0x1.a8ff9700fb5e8p-2, -0x1.a152f145d7194p-2, -0x1.99b072b15bbbbp-2, -0x1.92180091f17eap-2,
    -0x1.8a89809effdb0p-2, -0x1.8304d9019c58ep-2, -0x1.7b89f015dd637p-2, -0x1.7418ad01630bep-2,
    -0x1.6cb0f69d71d60p-2, -0x1.6552b49c68d06p-2, -0x1.5dfdcf02c8f1ep-2, -0x1.56b22e779adc3p-2,
    -0x1.4f6fbb272707bp-2, -0x1.48365e8072c0dp-2, -0x1.410601842e1abp-2, -0x1.39de8df148b77p-2,
    -0x1.32bfee4e242dfp-2, -0x1.2baa0c2d87787p-2, -0x1.249cd2d6bf6adp-2, -0x1.1d982ca76bbfcp-2,
    -0x1.169c0529431d6p-2, -0x1.0fa847e9f6efap-2, -0x1.08bce0cc63ab5p-2, -0x1.01d9bbc0dc7b9p-2,
    -0x1.f5fd8aca1915cp-3, -0x1.e857d3a536a7bp-3, -0x1.dac22d8c2bee2p-3, -0x1.cd3c712c78665p-3,
    -0x1.bfc67a914f425p-3, -0x1.b26024e221b22p-3, -0x1.a5094ba42ba7fp-3, -0x1.97c1cb63d9bbbp-3,
    -0x1.8a89807dd1446p-3, -0x1.7d6049ad2ee35p-3, -0x1.70460306d6056p-3, -0x1.633a8bb1daa0dp-3,
    -0x1.563dc2c860081p-3, -0x1.494f8612700c2p-3, -0x1.3c6fb68d65c07p-3, -0x1.2f9e32a7954e4p-3,
    -0x1.22dadc196353ep-3, -0x1.162593642b794p-3, -0x1.097e39220d876p-3, -0x1.f9c95d69cff62p-4,
    -0x1.e0b1adf360338p-4, -0x1.c7b528a8a1cfbp-4, -0x1.aed3916343f5dp-4, -0x1.960caf1d37c86p-4,
    -0x1.7d604955e66d6p-4, -0x1.64ce26c1d869ep-4, -0x1.4c5610092ae3ap-4, -0x1.33f7ce7bab431p-4,
    -0x1.1bb32abc5a676p-4, -0x1.0387ef88b8893p-4, -0x1.d6ebd0d174c37p-5, -0x1.a6f9c374fa88cp-5,
    -0x1.77394be4eb523p-5, -0x1.47aa066b7cd44p-5, -0x1.184b8e74bbec7p-5, -0x1.d23afd2fe8698p-6,
    -0x1.743ee6f09edf1p-6, -0x1.16a21d6dbbbb0p-6, -0x1.72c7ba09e1eb1p-7, -0x1.720d9a9553bf9p-8,
    0x0.0p+0, 0x1.6fe50b57db3dbp-7, 0x1.6e7966ead8ac5p-6, 0x1.11cd1dbed8545p-5,
    0x1.6bad38119a13ap-5, 0x1.c4dfaa13cb9bfp-5, 0x1.0eb389ee9f560p-4, 0x1.3aa2fd112ce64p-4,
    0x1.663f6fc3a678dp-4, 0x1.918a16de9de3dp-4, 0x1.bc84249b1fb9ep-4, 0x1.e72ec1a83f596p-4,
    0x1.08c58882a2763p-3, 0x1.1dcd193b9d854p-3, 0x1.32ae9dc28dc95p-3, 0x1.476a9f57539c0p-3,
    0x1.5c01a3cde7f74p-3, 0x1.70742d36698c1p-3, 0x1.84c2bccf005a9p-3, 0x1.98edd04b2dd3ap-3,
    0x1.acf5e32c19432p-3, 0x1.c0db6ccdb63ddp-3, 0x1.d49ee52540067p-3, 0x1.e840bea311339p-3,
    0x1.fbc16bd56656dp-3, 0x1.0790ade5923c4p-2, 0x1.11307dc445fecp-2, 0x1.1ac05b5690eb9p-2,
    0x1.24407abf4dc03p-2, 0x1.2db10fa746678p-2, 0x1.37124cb4eba9bp-2, 0x1.406463e4e77b0p-2,
    0x1.49a784a5bc715p-2, 0x1.52dbdfc7ac142p-2, 0x1.5c01a3d0caa03p-2, 0x1.6518fe3ba5c0fp-2,
    0x1.6e221cc2bb868p-2, 0x1.771d2b779b264p-2, 0x1.800a560ec1da3p-2, 0x1.88e9c756705f5p-2,
    0x1.91bba8a906b7fp-2, 0x1.9a8023bc716e9p-2, 0x1.a33760adbb56ep-2, 0x1.abe1875aa16efp-2,
    0x1.b47ebf53cae7ep-2, 0x1.bd0f2ed54b8cap-2, 0x1.c592fab1671ecp-2, 0x1.ce0a4930a17ffp-2,
    0x1.d6753e1a43e85p-2, 0x1.ded3fd15f8d60p-2, 0x1.e726aa2157f61p-2, 0x1.ef6d6702f23ecp-2,
};
// clang-format on

inline constexpr DD kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// The low part matters when the whole value is multiplied in, as LogSlow does to turn log into
// log2 at double-double accuracy. ExpPrecise uses hi alone, because there it only picks an
// integer.
inline constexpr DD kInvLn2{0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};
// 1/k!, k = 0 to 23.
// clang-format off
inline constexpr DD kExpTaylor[24] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p-1, 0x0.0p+0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},
};
// clang-format on
// 1/(2k + 1), k = 0 to 23.
// clang-format off
inline constexpr DD kAtanhTaylor[24] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},
    {0x1.af286bca1af28p-5, 0x1.af286bca1af28p-59},
    {0x1.8618618618618p-5, 0x1.8618618618618p-59},
    {0x1.642c8590b2164p-5, 0x1.642c8590b2164p-60},
    {0x1.47ae147ae147bp-5, -0x1.eb851eb851eb8p-61},
    {0x1.2f684bda12f68p-5, 0x1.2f684bda12f68p-59},
    {0x1.1a7b9611a7b96p-5, 0x1.1a7b9611a7b96p-61},
    {0x1.0842108421084p-5, 0x1.0842108421084p-60},
    {0x1.f07c1f07c1f08p-6, -0x1.f07c1f07c1f08p-61},
    {0x1.d41d41d41d41dp-6, 0x1.0750750750750p-60},
    {0x1.bacf914c1bad0p-6, -0x1.bacf914c1bad0p-60},
    {0x1.a41a41a41a41ap-6, 0x1.0690690690690p-60},
    {0x1.8f9c18f9c18fap-6, -0x1.f3831f3831f38p-61},
    {0x1.7d05f417d05f4p-6, 0x1.7d05f417d05f4p-62},
    {0x1.6c16c16c16c17p-6, -0x1.f49f49f49f49fp-61},
    {0x1.5c9882b931057p-6, 0x1.310572620ae4cp-61},
};
// clang-format on

// 1.5 2^52: adding it rounds a double below 2^51 in magnitude to an integer, which the low
// bits of the sum hold in two's complement.
inline constexpr double kShift = 0x1.8p52;

// ---------------------------------------------------------------------------------
// Fast paths.

// 2^(z/256) for |z| < 2^20 (z of either sign, results far from double overflow and
// underflow): z = 256 k + j + r with |r| <= 1/2, 2^(z/256) = 2^k 2^(j/256) 2^(r/256).
// Relative error below 2^-42.5.
inline double Exp2Scaled(double z)
{
    // Doubles between 2^52 and 2^53 are spaced exactly 1 apart, so this addition itself rounds z
    // to an integer, ties to even. The factor 1.5 keeps the sum inside that range for negative z
    // too. It relies on the default rounding mode and on the compiler not simplifying the
    // additions away.
    const double shifted = z + kShift;
    // Both numbers have the same exponent, so the difference of their bit patterns is the
    // difference of their integer values. For z = -3 it wraps to 2^64 - 3, whose low byte is 253;
    // that gives j = 253 and k = -1, and 256 * -1 + 253 = -3.
    const std::uint64_t n = BitsOf(shifted) - BitsOf(kShift); // round(z), two's complement
    // Taking kShift off again gives the rounded integer as a double. At most 1/2 is left over,
    // which is the range the polynomial's error bound assumes.
    const double r = z - (shifted - kShift);                  // exact
    const double* c = kExp2Poly;
    // This is 2^(r/256) - 1, without the leading 1. It stays below about 0.0014 in magnitude, so
    // its own rounding errors are scaled down by that much when it is applied to s.
    const double q = r * c[0] + (r * r) * (c[1] + r * c[2]);
    // Shifting n = 256 k + j by 44 puts k in the exponent field and adds j 2^44, which the table
    // entry has already had subtracted. For n = 128 the entry 0x3feea09e667f3bcd plus
    // 0x0008000000000000 is 0x3ff6a09e667f3bcd, the double nearest sqrt 2. Negative n works
    // through unsigned wraparound, but k must leave the exponent field in the normal range, as
    // nothing here catches an overflow.
    const std::uint64_t scaleBits = kExp2Bits[n & 255u] + (n << 44);
    double s;
    std::memcpy(&s, &scaleBits, sizeof s);
    // Forming 1 + q first would round away the low bits of q; adding s * q to s leaves one
    // significant rounding, at the end. When r is 0, q is 0 and s comes back unchanged, so 2^x for
    // an integer x is exact.
    return s + s * q;
}

// log(x) = e log 2 + log(z) and log2(x) = e + log2(z) from a positive normal float's bits:
// log(z) = -log(1/c) + log1p(r), with log1p r = r - r^2/2 + ... to r^5 (truncation below
// 2^-42.6 relative, for the logarithms themselves) or to r^6 (below 2^-50.8, for the
// power function, whose 2^(y log2 x) magnifies log2 x's error by up to 2^7).
inline constexpr double kThird = 0x1.5555555555555p-2; // 1/3
inline constexpr double kFifth = 0x1.999999999999ap-3; // 1/5
// Used by Log1pPoly6 alone. At |r| = 2^-8 the r^6/6 term is about 2^-42.6 of r, which is just the
// truncation error that Log1pPoly5 accepts.
inline constexpr double kSixth = 0x1.5555555555555p-3; // 1/6

// The bound is relative to r, not to 1, and has to be: for x near 1 the table contributes nothing
// and this polynomial is the whole logarithm, however small. It holds only for |r| <= 2^-8, which
// LogIndex provides, and it grows with the fifth power of r, so a coarser table would need more
// terms.
inline double Log1pPoly5(double r)
{
    const double r2 = r * r;
    // The terms up to r^3 form one group and those in r^4 and r^5 another, joined through r^4 = r2
    // * r2. The large term r enters by a plain addition, so the rounding errors of the corrections
    // stay small beside it. For r = 0 the result is exactly 0.
    return (r + r2 * (-0.5 + r * kThird)) + (r2 * r2) * (-0.25 + r * kFifth);
}

// Takes the series one term further, to -r^6/6. The first term left out is r^7/7, which at |r| =
// 2^-8 is 2^-48/7, or about 2^-50.8, of r.
inline double Log1pPoly6(double r)
{
    const double r2 = r * r;
    // The sixth-order term goes inside the r^4 group as -r2/6, so the first group is the same as
    // in Log1pPoly5.
    return (r + r2 * (-0.5 + r * kThird)) + (r2 * r2) * ((-0.25 + r * kFifth) - r2 * kSixth);
}

// Finds e, j and r such that x = 2^e z and z * kLogInvC[j] = 1 + r. For x = 3, t is 0x010c8000, so
// e = 2, j = 12 and z = 0.75; the table holds 0x1.5555555p+0 and r comes out as -2^-30. The bits
// must be those of a positive normal float: a subnormal has no implicit leading bit, so LogOutside
// multiplies it by 2^24 first and takes 24 off the exponent part afterwards.
inline void LogIndex(std::uint32_t bits, int& e, unsigned& j, double& r)
{
    // Measuring from kLogOffset rather than from a power of two makes z run from about 0.7 to 1.4.
    // An x just below 1 then gets e = 0; with e = -1, -log 2 and a log z close to log 2 would
    // nearly cancel and lose the relative accuracy. For x below the offset the subtraction wraps,
    // which the signed shift below undoes.
    const std::uint32_t t = bits - kLogOffset;
    // The shift has to be done on the signed value so that it rounds down. For x = 0.5, t is
    // 0xffcc8000 and e becomes -1, with j = 76 and z = 1.
    e = static_cast<int>(static_cast<std::int32_t>(t) >> 23);
    // The top seven of the 23 bits below the exponent select one of the 128 table intervals, and
    // the mask keeps j within the arrays for any input.
    j = (t >> 16) & 127u;
    // The masked part of t is e 2^23 modulo 2^32, so taking it away divides x by 2^e without
    // touching the significand. For negative e the wrapped subtraction raises the exponent
    // instead.
    const std::uint32_t zBits = bits - (t & 0xff800000u);
    // The 24 bits of z times at most 29 bits of the table value fit a double's 53 exactly, with
    // nothing to spare. Table values with more bits would make r inexact, and the error bounds of
    // the polynomials would no longer cover the result.
    r = static_cast<double>(FloatOf(zBits)) * kLogInvC[j] - 1.0; // exact
}

// log(x), relative error below 2^-42.5, for a positive normal float's bits.
inline double LogFast(std::uint32_t bits)
{
    int e;
    unsigned j;
    double r;
    LogIndex(bits, e, j, r);
    // The two large parts are added first and the small polynomial last. For x near 1 (e = 0, j =
    // 76) the bracket is exactly 0, so the sum returns the polynomial with its relative accuracy
    // intact, and log(1) is exactly 0.
    return (static_cast<double>(e) * kLn2.hi + kLogC[j]) + Log1pPoly5(r);
}

// log2(x), relative error below 2^-42.5, for a positive normal float's bits; exact for
// powers of two. log1p(r) / log 2 to r^5 with the coefficients divided by log 2.
inline double Log2Fast(std::uint32_t bits)
{
    int e;
    unsigned j;
    double r;
    LogIndex(bits, e, j, r);
    // With 1/log 2 folded into the coefficients, log2 comes straight out of the sum, and the
    // result needs no final multiplication with its extra rounding.
    constexpr double k1 = 0x1.71547652b82fep+0;  //  1/log 2
    constexpr double k2 = -0x1.71547652b82fep-1; // -1/(2 log 2)
    constexpr double k3 = 0x1.ec709dc3a03fdp-2;  //  1/(3 log 2)
    constexpr double k4 = -0x1.71547652b82fep-2; // -1/(4 log 2)
    constexpr double k5 = 0x1.2776c50ef9bfep-2;  //  1/(5 log 2)
    const double r2 = r * r;
    // For a power of two, j is 76, kLog2C[j] is 0 and r is 0, so head is e itself and the line
    // below adds 0. For x = 8 this gives exactly 3.
    const double head = (static_cast<double>(e) + kLog2C[j]) + r * k1;
    // The terms from r^2 up are summed apart and added to head in one step, so their rounding
    // errors stay far below the last bit of the result.
    return head + (r2 * (k2 + r * k3) + (r2 * r2) * (k4 + r * k5));
}

// ---------------------------------------------------------------------------------
// Precise paths (double-double).

// 2^k for an integer k in [-1022, 1023].
inline double PowerOfTwo(int k)
{
    // Writes the biased exponent over a zero significand: k = 3 gives 1026 << 52, the bits of 8.0.
    // Outside the stated range the pattern is no longer a power of two: k = -1023 would give 0 and
    // k = 1024 infinity.
    const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// e^t for |t.hi| < 110: t = k log 2 + r with |r| <= 0.35, e^r by its Taylor series to r^23
// (truncation below 2^-110), scaled by 2^k exactly. Relative error near 2^-100.
inline DD ExpPrecise(DD t)
{
    // Rounds t / log 2 to the nearest integer by the same kShift addition as Exp2Scaled. For t = 1
    // the quotient is about 1.44, so k = 1 and r is about 0.307. Leaving out t.lo is harmless: k
    // only has to be close to the quotient, since r makes up whatever it leaves.
    const double k = (t.hi * kInvLn2.hi + kShift) - kShift;
    // The leading bits of t and k log 2 cancel here, so the product needs both parts of kLn2. With
    // |k| up to about 159 the absolute error stays near 2^-100; log 2 as a single double would
    // leave an error that swamps the precise path.
    const DD r = Add(t, Neg(Mul(kLn2, k)));
    DD p = kExpTaylor[23];
    // Horner's rule from 1/23! down to the constant term 1. The index is signed because the loop
    // must also handle i = 0 and then stop at -1.
    for (int i = 22; i >= 0; --i) {
        p = Add(Mul(p, r), kExpTaylor[i]);
    }
    const double scale = PowerOfTwo(static_cast<int>(k));
    // Multiplying both parts by the same power of two loses nothing: |k| is at most about 159, so
    // hi and lo stay far above a double's subnormal range. This holds even when the result is a
    // subnormal float, so the value is rounded to float precision only once, in RoundToFloat.
    return DD{p.hi * scale, p.lo * scale};
}

// log(a) for a positive normal double a: a = 2^e m with m in [0.7, 1.4), log m =
// 2 atanh(s) with s = (m - 1)/(m + 1), |s| < 0.18, by its series to s^47 (truncation below
// 2^-110). Relative error near 2^-100.
inline DD LogPrecise(double a)
{
    // A subnormal float becomes a normal double when widened, so LogOutside can pass x here
    // unscaled. The smallest, 2^-149, simply gives e = -149 and m = 1.
    const std::uint64_t bits = BitsOf(a);
    // The exponent that brings the significand into [0x1.6p-1, 0x1.6p+0).
    const std::uint64_t t = bits - 0x3fe6000000000000ull;
    // As in LogIndex, the signed shift rounds down, so a below the interval gets a negative e. For
    // a = 3 it gives e = 2 and m = 0.75; for a = 0.5, e = -1 and m = 1.
    const int e = static_cast<int>(static_cast<std::int64_t>(t) >> 52);
    // Widening e to 64 signed bits before the unsigned cast carries its sign along. For e = -1 the
    // subtraction then adds 2^52 to the bits, which doubles a.
    const std::uint64_t mBits = bits - (static_cast<std::uint64_t>(static_cast<std::int64_t>(e)) << 52);
    double m;
    std::memcpy(&m, &mBits, sizeof m);
    // The quotient needs both parts, since an error in s passes straight into the logarithm. For m
    // = 0.75, s = -0.25 / 1.75, about -0.142857; for m = 1 it is 0 and the result is e log 2
    // alone.
    const DD s = Div(DD{m - 1.0, 0.0}, DD{m + 1.0, 0.0}); // m - 1 exact; m + 1 exact for m's 24 bits
    // The atanh series has odd powers only, so it is summed in z = s^2 as 1 + z/3 + z^2/5 + ...,
    // and the 24 table entries reach z^23.
    const DD z = Mul(s, s);
    DD p = kAtanhTaylor[23];
    for (int i = 22; i >= 0; --i) {
        p = Add(Mul(p, z), kAtanhTaylor[i]);
    }
    // The factor s is applied after the sum, so a logM close to 0 keeps its full relative accuracy
    // instead of inheriting an absolute error from the leading 1.
    const DD logM = Mul(Mul(p, s), 2.0);
    // For a near 1 on either side e is 0, so the first term vanishes and nothing cancels. For a =
    // 3 the sum is 1.386294 - 0.287682 = 1.098612.
    return Add(Mul(kLn2, static_cast<double>(e)), logM);
}

} // namespace Orvix::detail::explog
