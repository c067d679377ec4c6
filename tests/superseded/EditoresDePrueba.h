#pragma once
// The model editors of every generation on the planning fixtures: opened by
// class name as the board opens them, and the running days a model keeps.

#include <QSet>

#include "../planning/PlanificacionDePrueba.h"
#include "ui/RegistroVentanas.h"

// The editor of a class (frmModelosABM2, 3 or 4) with the board's protocol:
// a new model of ZOL, or a saved one.
inline std::unique_ptr<frmModelosABM4> AbrirGeneracion(PlanificacionDePrueba& p, const char* clase,
                                                       const QString& codigo = QString(), const QString& titulo = QString())
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase);
    std::unique_ptr<frmModelosABM4> e(qobject_cast<frmModelosABM4*>(v.get()));
    if (!e)
        return e;
    v.release();
    e->Empresa = QStringLiteral("ZOL");
    e->Titulo = titulo;
    e->PermisoModificarRecorrido = e->PermisoModificarClase = true;
    e->PermisoStock = e->PermisoDesStock = true;
    if (!codigo.isEmpty()) {
        e->Codigo = codigo;
        e->TipoOperacion = 1;
        e->ModeloId = p.Valor(QStringLiteral("SELECT ModeloId FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '%1'").arg(codigo)).toInt();
    }
    e->Design();
    return e;
}

// The days the server keeps as running for a model, inside its period.
inline QSet<QDate> DiasGuardados(const PlanificacionDePrueba& p, const QString& codigo)
{
    QSet<QDate> dias;
    const QString donde = QStringLiteral(" FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '%1'").arg(codigo);
    const QDate desde = QDate::fromString(p.Valor("SELECT date(VigenciaDesde)" + donde), Qt::ISODate);
    const QDate hasta = QDate::fromString(p.Valor("SELECT date(VigenciaHasta)" + donde), Qt::ISODate);
    for (int anio = desde.year(); anio <= hasta.year(); ++anio)
        for (int mes = 1; mes <= 12; ++mes) {
            const QString cadena = p.Valor(QStringLiteral("SELECT Mes%1 FROM ModelosPeriodos WHERE Empresa = 'ZOL' AND "
                                                          "Modelo = '%2' AND Anio = %3")
                                               .arg(mes, 2, 10, QLatin1Char('0'))
                                               .arg(codigo)
                                               .arg(anio));
            for (int d = 1; d <= cadena.size(); ++d)
                if (cadena[d - 1] == u'1' && QDate(anio, mes, d) >= desde && QDate(anio, mes, d) <= hasta)
                    dias << QDate(anio, mes, d);
        }
    return dias;
}

// The days an editor's grid shows as running.
inline QSet<QDate> DiasMarcados(const frmModelosABM4& e)
{
    QSet<QDate> dias;
    const vaSpread* g = e.Calendario.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col)
            if (e.Cal->Estado(col, fila) == CalendarioModelo::EstadoDia::Marcado)
                dias << e.Cal->FechaDeCelda(col, fila);
    return dias;
}

// The days an editor's grid shows.
inline QSet<QDate> DiasMostrados(const frmModelosABM4& e)
{
    QSet<QDate> dias;
    const vaSpread* g = e.Calendario.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col)
            if (const QDate f = e.Cal->FechaDeCelda(col, fila); f.isValid())
                dias << f;
    return dias;
}
