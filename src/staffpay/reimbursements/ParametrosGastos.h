#pragma once
// A company's expense parameters, one saved version: meal values and hour
// limits, the waiting brackets of the bed, the additional bed, the items that
// start blocked, the default calculation mode and the default for other
// expenses. Read from a result set whose columns bear the editor's control
// names (fpValorDesayuno, fpCobraDesayuno, ...).

#include <QString>
#include <QTime>
#include <array>

#include "platform/Importe.h"

class ClsAplicacion;

struct ParametrosGastos {
    // Breakfast, lunch, afternoon snack, dinner, in that order.
    enum Comida { Desayuno, Almuerzo, Merienda, Cena };
    struct LimitesComida {
        QTime Cobra;    // leaving strictly before it earns the meal on the departure day
        QTime NoCobra;  // coming back strictly after it earns it on the arrival day
    };

    std::array<Importe, 4> ValorComida;
    std::array<LimitesComida, 4> Limites;
    int CamaDesde1 = 0, CamaHasta1 = 0, CamaDesde2 = 0, CamaHasta2 = 0, CamaDesde3 = 0;
    Importe CamaValor1, CamaValor2, CamaValor3;
    bool CamaAdicional = false;
    QTime CamaAdicionalDesde, CamaAdicionalHasta;
    Importe CamaAdicionalValor;
    Importe ValorCama;
    // Breakfast .. dinner, then the bed.
    std::array<bool, 5> Bloquea{};
    bool ModoPlantillas = false;  // optModoCalculo "S"
    bool OtrosARendir = false;    // optOtrosGastos "R"

    // The current row of the application's buffer, read by column name.
    static ParametrosGastos Leer(const ClsAplicacion& app);
    // The same row under the table's own column names, without the editor's
    // control prefix (ValorDesayuno, CobraDesayuno, BloqueaCama, ModoCalculo, ...).
    static ParametrosGastos LeerSinPrefijo(const ClsAplicacion& app);
    // The time of day of a stored hour: "01/01/1900 08:30", "08:30", "1900-01-01 08:30:00".
    static QTime Hora(const QString& texto);

private:
    static ParametrosGastos LeerColumnas(const ClsAplicacion& app, bool sinPrefijo);
};
