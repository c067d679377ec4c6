#include "AjusteColumnas.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace Plataforma {

QList<double> AnchosEnPanel(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido)
{
    QList<double> anchos(columnas.size(), 0.0);
    double total = 0;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const MedidaColumna& c = columnas[i];
        if (c.fijado <= 0)
            continue;   // hidden
        anchos[i] = c.exacta ? c.fijado : std::max(c.fijado, c.cabecera);
        total += anchos[i];
    }
    const double libre = espacio - total;
    if (libre <= 0)
        return anchos;
    QList<double> falta(columnas.size(), 0.0);
    double pedido = 0;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        if (anchos[i] <= 0 || columnas[i].exacta)
            continue;
        falta[i] = std::max(0.0, contenido(int(i)) - anchos[i]);
        pedido += falta[i];
    }
    if (pedido <= 0)
        return anchos;
    const double parte = std::min(1.0, libre / pedido);
    for (qsizetype i = 0; i < columnas.size(); ++i)
        anchos[i] += falta[i] * parte;
    return anchos;
}

QList<double> AnchosEnLinea(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido)
{
    const qsizetype n = columnas.size();
    QList<double> anchos(n, 0.0), necesita(n, 0.0);
    double partes = 0, cabeceras = 0, total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (columnas[i].fijado <= 0)
            continue;
        partes += columnas[i].fijado;
        cabeceras += columnas[i].cabecera;
        necesita[i] = std::max(columnas[i].cabecera, contenido(int(i)));
        total += necesita[i];
    }
    if (partes <= 0)
        return anchos;
    if (total <= espacio) {
        for (qsizetype i = 0; i < n; ++i)
            if (columnas[i].fijado > 0)
                anchos[i] = necesita[i] + (espacio - total) * columnas[i].fijado / partes;
    } else if (cabeceras >= espacio) {
        for (qsizetype i = 0; i < n; ++i)
            anchos[i] = cabeceras > 0 ? espacio * columnas[i].cabecera / cabeceras : espacio * std::max(0.0, columnas[i].fijado) / partes;
    } else {
        const double parte = (espacio - cabeceras) / (total - cabeceras);
        for (qsizetype i = 0; i < n; ++i)
            if (columnas[i].fijado > 0)
                anchos[i] = columnas[i].cabecera + (necesita[i] - columnas[i].cabecera) * parte;
    }
    return anchos;
}

MedidorTexto::MedidorTexto(const QFont& fuente) : m_metricas(fuente)
{
    m_maximo = m_metricas.maxWidth();
    for (int c = 0; c < 256; ++c) {
        m_avance[c] = m_metricas.horizontalAdvance(QChar(c));
        m_maximo = std::max(m_maximo, m_avance[c]);
    }
}

double MedidorTexto::Ancho(QStringView texto) const
{
    double ancho = 0;
    const char16_t* c = texto.utf16();
    const char16_t* fin = c + texto.size();
    for (; c < fin; ++c) {
        if (*c < 256) {
            ancho += m_avance[*c];
            continue;
        }
        const qsizetype n = QChar::isHighSurrogate(*c) && c + 1 < fin ? 2 : 1;
        ancho += m_metricas.horizontalAdvance(QString(reinterpret_cast<const QChar*>(c), n));
        c += n - 1;
    }
    return ancho;
}

double MedidorTexto::AnchoUtf8(const char* utf8, int largo) const
{
    double ancho = 0;
    for (int i = 0; i < largo;) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ancho += m_avance[b];
            ++i;
            continue;
        }
        const int n = std::min(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2, largo - i);
        ancho += Ancho(QString::fromUtf8(utf8 + i, n));
        i += n;
    }
    return ancho;
}

double AnchoCabecera(const QHeaderView* cabecera, const QString& texto, const QFont& fuente)
{
    QStyleOptionHeader opcion;
    opcion.initFrom(cabecera);
    opcion.orientation = cabecera->orientation();
    opcion.text = texto;
    opcion.textAlignment = Qt::AlignCenter;
    opcion.fontMetrics = QFontMetrics(fuente);
    return cabecera->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcion, QSize(), cabecera).width();
}

} // namespace Plataforma
