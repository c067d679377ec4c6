#include "Pc1.h"

namespace Pc1Interno {
constexpr std::uint16_t kMultiplicadorMayor = 0x4E35;
constexpr std::uint16_t kMultiplicadorMenor = 0x015A;
} // namespace Pc1Interno

Pc1::Pc1(const QByteArray& clave)
{
    for (int n = 0; n < 16 && n < clave.size(); ++n)
        m_clave[n] = static_cast<std::uint8_t>(clave[n]);
}

std::uint16_t Pc1::Mezclar(int i)
{
    using namespace Pc1Interno;
    const std::uint16_t d = std::uint16_t(m_suma + i);
    const std::uint16_t a = m_x[i];
    const std::uint16_t t = std::uint16_t(d * kMultiplicadorMayor + a * kMultiplicadorMenor);
    m_suma = std::uint16_t(m_acarreo + t);
    m_acarreo = std::uint16_t(a * kMultiplicadorMenor);
    m_x[i] = std::uint16_t(a * kMultiplicadorMayor + 1);
    return m_x[i] ^ m_suma;
}

std::uint8_t Pc1::Mascara()
{
    m_x[0] = std::uint16_t(m_clave[0] << 8 | m_clave[1]);
    std::uint16_t w = Mezclar(0);
    for (int r = 1; r < 8; ++r) {
        m_x[r] = m_x[r - 1] ^ std::uint16_t(m_clave[2 * r] << 8 | m_clave[2 * r + 1]);
        w ^= Mezclar(r);
    }
    return std::uint8_t((w >> 8) ^ (w & 0xFF));
}

void Pc1::Realimentar(std::uint8_t plano)
{
    for (auto& k : m_clave)
        k ^= plano;
}
