/*
 * Gives the staff windows their company combo, turns departure texts into dates and months, and
 * reduces a stage column to runs, shades and visibility flags. The functions that walk cells trim
 * them first but treat a blank differently: CortarTramadas opens a new run after it, while
 * SombrasDeTramos and DatosVisibles still remember the last person.
 */
#include "Personal.h"

#include "ui/ComboBusqueda.h"

namespace Personal {

ComboBusqueda* ComboEmpresa(CuadroCombo* combo, QPushButton* boton)
{
    return ComboBusqueda::Unir(combo, boton,
                               {.Titulo = QStringLiteral("Empresa"),
                                .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                                .CtrlS = ComboBusqueda::Atajo::AlPulsar,
                                .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                .EnterRetieneFoco = false,
                                .ElegirEnSilencio = true});
}

QDateTime FechaHoraDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    // The first format that fits the whole text wins, and each slash format puts the day first:
    // 5/3/2024 8:05 is 5 March. A date alone gives midnight.
    for (const char* formato :
         {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm", "d/M/yyyy H:mm", "dd/MM/yyyy", "d/M/yyyy",
          "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime leida = QDateTime::fromString(t, QLatin1String(formato));
        if (leida.isValid())
            return leida;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

Periodo MesDeSalida(const QDate& salida)
{
    if (!salida.isValid())
        return {};
    const QDate desde(salida.year(), salida.month(), 1);
    // For 10/02/2024 this is 01/02 plus 28 days, 29/02.
    return {desde, desde.addDays(salida.daysInMonth() - 1)};
}

int DiasDelMes(const QDate& salida) { return salida.isValid() ? salida.daysInMonth() : 30; }

QList<Tramada> CortarTramadas(const QStringList& celdas, int primera, int ultima)
{
    QList<Tramada> tramadas;
    QString anterior;
    for (int fila = primera; fila <= ultima && fila <= celdas.size(); ++fila) {
        const QString celda = celdas.at(fila - 1).trimmed();
        if (!celda.isEmpty() && celda != anterior) {
            Tramada t {celda, fila, fila};
            // Hasta is 1-based, so at(Hasta) is already the row after the run. A, A, blank, A
            // gives 1-2 and 4-4.
            while (t.Hasta < ultima && t.Hasta < celdas.size() && celdas.at(t.Hasta).trimmed() == celda)
                ++t.Hasta;
            tramadas.append(t);
        }
        anterior = celda;
    }
    return tramadas;
}

QList<QColor> SombrasDeTramos(const QStringList& celdas)
{
    QList<QColor> sombras;
    QString ultimo;
    int contador = 1;
    for (const QString& c : celdas) {
        const QString t = c.trimmed();
        if (t.isEmpty()) {
            sombras.append(Qt::white);
            continue;
        }
        if (t != ultimo) {
            ++contador;
            ultimo = t;
        }
        // The counter starts at 1 and rises before the first run is shaded, so that run is even,
        // the lighter green.
        sombras.append(contador % 2 == 0 ? kVerdeClaro : kVerdeOscuro);
    }
    return sombras;
}

QList<bool> DatosVisibles(const QStringList& celdas)
{
    QList<bool> visibles;
    QString ultimo;
    for (const QString& c : celdas) {
        const QString t = c.trimmed();
        visibles.append(!t.isEmpty() && t != ultimo);
        if (!t.isEmpty())
            ultimo = t;
    }
    return visibles;
}

} // namespace Personal
