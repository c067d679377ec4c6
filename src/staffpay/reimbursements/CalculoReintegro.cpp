/*
 * Works out a trip's meals, bed and totals as plain functions that keep no state between calls.
 * ComidasPorHorario adds the full days to what the two ends of the trip earn, while CalcularCama
 * walks the sections in list order and prices each counted wait through HorasDeEspera and
 * ValorCamaPorHoras. CalcularTotales then splits the amounts it is given by their blocked flag.
 */
#include "CalculoReintegro.h"

#include <cstdlib>

namespace CalculoReintegro {

namespace {
namespace CalculoReintegroInterno {

QTime AlMinuto(const QTime& t) { return QTime(t.hour(), t.minute()); }

} // namespace CalculoReintegroInterno
} // namespace

bool EsHoraAnterior(const QTime& x, const QTime& limite)
{
    namespace I = CalculoReintegroInterno;
    return I::AlMinuto(x) < I::AlMinuto(limite);
}

int DiasCompletos(const QDateTime& inicio, const QDateTime& fin)
{
    // From the 10th to the 13th, d1 is the 11th and the distance 2, so 2 days; a same-day trip
    // gives -1 and ends as 0.
    const QDate d1 = inicio.date().addDays(1);
    const QDate d2 = fin.date();
    const qint64 horas = d1.daysTo(d2) * 24;
    return horas <= 0 ? 0 : int(horas / 24);
}

int ComidaEnExtremos(const QDateTime& inicio, const QDateTime& fin, const ParametrosGastos::LimitesComida& limites)
{
    const bool salidaAntes = EsHoraAnterior(inicio.time(), limites.Cobra);
    if (inicio.date() == fin.date())
        return salidaAntes && !EsHoraAnterior(fin.time(), limites.NoCobra) ? 1 : 0;
    return (salidaAntes ? 1 : 0) + (EsHoraAnterior(limites.NoCobra, fin.time()) ? 1 : 0);
}

std::array<int, 4> ComidasPorHorario(const QDateTime& inicio, const QDateTime& fin, const ParametrosGastos& p)
{
    // With lunch limits 13:00 and 12:00, leaving on the 10th at 06:00 and returning on the 12th at
    // 12:00 gives 1 full day plus 1 for the departure; the arrival, not strictly later than 12:00,
    // adds none.
    const int dias = DiasCompletos(inicio, fin);
    std::array<int, 4> cantidades{};
    for (int c = 0; c < 4; ++c)
        cantidades[c] = dias + ComidaEnExtremos(inicio, fin, p.Limites[c]);
    return cantidades;
}

int HorasDeEspera(qint64 minutos)
{
    const qint64 m = std::llabs(minutos);
    qint64 horas = m / 60;
    const qint64 resto = m % 60;
    // Ties go to the even hour: 150 minutes stay at 2 hours, 210 become 4.
    if (resto > 30 || (resto == 30 && horas % 2 == 1))
        ++horas;
    return int(horas);
}

Importe ValorCamaPorHoras(const ParametrosGastos& p, int horas)
{
    if (p.CamaDesde1 <= horas && horas < p.CamaHasta1)
        return p.CamaValor1;
    if (p.CamaDesde2 <= horas && horas < p.CamaHasta2)
        return p.CamaValor2;
    if (horas >= p.CamaDesde3)
        return p.CamaValor3;
    // Hours below the first bracket, or in a gap between brackets, earn nothing.
    return {};
}

Cama CalcularCama(const ParametrosGastos& p, const QList<Seccion>& secciones)
{
    Cama cama;
    std::optional<QDateTime> llegadaAnterior;
    bool finAnterior = false;
    for (const Seccion& s : secciones) {
        std::optional<int> horas;
        if (s.Seleccionada) {
            if (llegadaAnterior && !finAnterior && !s.IR) {
                const qint64 minutos = llegadaAnterior->secsTo(s.Salida) / 60;
                horas = HorasDeEspera(minutos);
                cama.Monto += ValorCamaPorHoras(p, *horas);
            }
            // Only selected sections move the reference, so a wait spans the unselected ones
            // between two selected sections.
            llegadaAnterior = s.Llegada;
            finAnterior = s.FR;
        }
        // Appended for unselected sections too, which keeps Horas index for index with secciones.
        cama.Horas << horas;
    }
    return cama;
}

Plantilla& Plantilla::operator+=(const Plantilla& otra)
{
    for (size_t k = 0; k < Cantidades.size(); ++k)
        Cantidades[k] += otra.Cantidades[k];
    MontoFijo += otra.MontoFijo;
    return *this;
}

Totales CalcularTotales(const std::array<Item, 5>& items, Importe otros, Importe servicio, Importe montoFijo)
{
    Totales t;
    t.Autorizado = otros + servicio + montoFijo;
    for (const Item& item : items) {
        if (item.Bloqueado)
            t.NoAutorizado += item.Monto;
        else
            t.Autorizado += item.Monto;
    }
    t.Total = t.Autorizado + t.NoAutorizado;
    return t;
}

} // namespace CalculoReintegro
