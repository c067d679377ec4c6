#pragma once
// The calculation of a crew member's trip reimbursement, apart from any
// window: meals by the timetable against each meal's hour limits, the bed by
// the waits between the sections worked, the sums of the sections'
// templates, and the authorised and not authorised totals. Amounts are exact
// (Importe); instants count to the minute.

#include <QDateTime>
#include <QList>
#include <array>
#include <optional>

#include "ParametrosGastos.h"
#include "platform/Importe.h"

namespace CalculoReintegro {

// Whether the time of day of x ("hh:nn", seconds dropped) is strictly earlier than that of the limit.
bool EsHoraAnterior(const QTime& x, const QTime& limite);

// Calendar days strictly between the departure day and the arrival day.
int DiasCompletos(const QDateTime& inicio, const QDateTime& fin);

// Meals earned on the departure and the arrival days: 0, 1 or 2. On a
// same-day trip the meal needs a departure strictly before the "cobra" hour
// and an arrival at or after the "no cobra" hour; over several days each end
// counts on its own (arrival strictly after the "no cobra" hour).
int ComidaEnExtremos(const QDateTime& inicio, const QDateTime& fin, const ParametrosGastos::LimitesComida& limites);

// The four meal quantities of a trip (full days plus the ends).
std::array<int, 4> ComidasPorHorario(const QDateTime& inicio, const QDateTime& fin, const ParametrosGastos& p);

// Whole hours of a wait: |minutes| / 60 to the nearest, a half to the even hour.
int HorasDeEspera(qint64 minutos);

// The bed value of a wait: the first bracket holding the hours (lower limits
// inclusive, upper exclusive; the third has no upper limit), else 0.
Importe ValorCamaPorHoras(const ParametrosGastos& p, int horas);

struct Seccion {
    bool Seleccionada = false;
    bool IR = false;  // first section of a run
    bool FR = false;  // last section of a run
    QDateTime Salida, Llegada;
};

struct Cama {
    Importe Monto;
    // Per section, the hours of the wait before it that counted; none where no wait counted.
    QList<std::optional<int>> Horas;
};

// The bed by timetable: each selected section after another selected one
// counts the wait from that one's arrival, unless that one ends a run or
// this one starts one.
Cama CalcularCama(const ParametrosGastos& p, const QList<Seccion>& secciones);

struct Plantilla {
    std::array<int, 5> Cantidades{};  // breakfast, lunch, snack, dinner, bed
    Importe MontoFijo;

    Plantilla& operator+=(const Plantilla& otra);
};

struct Item {
    Importe Monto;
    bool Bloqueado = false;
};

struct Totales {
    Importe Autorizado, NoAutorizado, Total;
};

// A blocked item counts as not authorised; other expenses, per-service pay
// and the template's fixed amount are always authorised.
Totales CalcularTotales(const std::array<Item, 5>& items, Importe otros, Importe servicio, Importe montoFijo);

} // namespace CalculoReintegro
