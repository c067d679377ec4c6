#include "clsImagenInfo.h"

#include <QFile>
#include <vector>

namespace {
namespace clsImagenInfoInterno {
constexpr int kCabeceraImagen = 65536;
constexpr int kUltimaPosicionJpeg = 65524;

bool EsInicioDeCuadroJpeg(int codigo)
{
    return (codigo >= 192 && codigo <= 195) || (codigo >= 197 && codigo <= 199) ||
           (codigo >= 201 && codigo <= 203) || (codigo >= 205 && codigo <= 207);
}
} // namespace clsImagenInfoInterno
} // namespace

void clsImagenInfo::ReadImageInfo(const QString& sFileName)
{
    m_ancho = m_alto = 0;
    m_profundidad = 0;
    m_tipo = NoReconocida;

    std::vector<unsigned char> b(clsImagenInfoInterno::kCabeceraImagen, 0);
    QFile archivo(sFileName);
    if (!archivo.open(QIODevice::ReadOnly))
        return;
    archivo.read(reinterpret_cast<char*>(b.data()), clsImagenInfoInterno::kCabeceraImagen);

    if (b[0] == 137 && b[1] == 80 && b[2] == 78) {
        const int bits = b[24];
        int profundidad = -1;
        switch (b[25]) {
        case 0: profundidad = bits; break;
        case 2: profundidad = bits * 3; break;
        case 3: profundidad = 8; break;
        case 4: profundidad = bits * 2; break;
        case 6: profundidad = bits * 4; break;
        }
        if (profundidad < 0)
            return;
        m_tipo = PNG;
        m_ancho = LeerEntero16(b[19], b[18]);
        m_alto = LeerEntero16(b[23], b[22]);
        m_profundidad = std::uint8_t(profundidad);
    } else if (b[0] == 71 && b[1] == 73 && b[2] == 70) {
        m_tipo = GIF;
        m_ancho = LeerEntero16(b[6], b[7]);
        m_alto = LeerEntero16(b[8], b[9]);
        m_profundidad = std::uint8_t((b[10] & 7) + 1);
    } else if (b[0] == 66 && b[1] == 77) {
        m_tipo = BMP;
        m_ancho = LeerEntero16(b[18], b[19]);
        m_alto = LeerEntero16(b[22], b[23]);
        m_profundidad = b[28];
    } else {
        LeerJpeg(b.data());
    }
}

void clsImagenInfo::LeerJpeg(const unsigned char* b)
{
    int p = 0;
    while (!(b[p] == 255 && b[p + 1] == 216 && b[p + 2] == 255)) {
        if (++p > clsImagenInfoInterno::kUltimaPosicionJpeg)
            return;
    }
    int i = p + 2;
    while (i <= clsImagenInfoInterno::kUltimaPosicionJpeg) {
        if (b[i] != 255 || b[i + 1] == 255) {
            ++i;
            continue;
        }
        const int m = i + 1;
        if (clsImagenInfoInterno::EsInicioDeCuadroJpeg(b[m])) {
            m_tipo = JPEG;
            m_alto = LeerEntero16(b[m + 5], b[m + 4]);
            m_ancho = LeerEntero16(b[m + 7], b[m + 6]);
            m_profundidad = std::uint8_t(b[m + 8] * 8);
            return;
        }
        i = m + LeerEntero16(b[m + 2], b[m + 1]);
    }
}
