#include "AjusteColumnas.h"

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

} // namespace Plataforma
