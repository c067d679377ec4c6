#pragma once
// The fares the server quotes for one dated service between two stops when
// sold by one agency: loaded from one call, looked up by quality, payment
// form and entity with a fixed chain of fallbacks, and drawn in the fare grid
// of the fares window.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "clsTarifa.h"

class vaSpread;

class clsTarifas {
public:
    // What a lookup answers when the quality has no fare to fall back on.
    static inline const Importe SinTarifa = Importe::DeUnidades(-1);
    // The kinds of value a lookup asks for.
    enum TipoTarifa : qint32 { Ida = 0, Vuelta = 1, VueltaAbierta = 2, Abierto = 3 };

    QString Empresa;
    QString Servicio;
    QString Fecha;    // departure, handed to the server unchanged
    QString Origen;
    QString Destino;
    QString Agencia;
    bool TarifasDefault = false;        // default fares only
    bool NoIncluirPromociones = false;

    // Stores a fare (texts trimmed) under the key of its codes as they come;
    // a key the set holds already keeps its first fare (null answered).
    clsTarifa* Add(const clsTarifa& tarifa);
    // By position from 1 or by key; null when there is none.
    clsTarifa* Item(int indice) const;
    clsTarifa* Item(const QString& clave) const;
    int Count() const { return int(m_tarifas.size()); }
    void Remove(int indice);
    void Remove(const QString& clave);

    // 11 characters: the quality in 2, the payment form in 4, the entity in 5,
    // each padded with blanks or cut.
    static QString ArmarCodigo(const QString& calidad, const QString& formaDePago, const QString& entidad);
    bool Existe(const QString& calidad, const QString& formaDePago, const QString& entidad) const;
    // The key of the first default fare of the quality, in the server's
    // order; empty when it has none.
    QString BuscarCodigoDefault(const QString& calidad) const;

    // One value: the exact fare, else the general one of the payment form,
    // else the quality's default; SinTarifa when none. In a round trip (or an
    // open return) that costs less than a one-way ticket each leg costs half
    // of it.
    Importe ObtenerTarifa(const QString& calidad, const QString& formaDePago, const QString& entidad, qint32 tipo,
                          bool idaVuelta, bool vueltaAbierta) const;
    Importe ObtenerTarifaDefault(const QString& calidad, qint32 tipo) const;
    Importe ObtenerTarifaMinimaKm(const QString& calidad) const;

    // Adds the server's fares of the settings above (Servicios_ObtenerTarifas2).
    void CargarTarifas();
    // The seven columns of the fares window's grid: payment form, entity,
    // quality, one way, round trip, open return, open.
    void CargarGrillaTarifas(vaSpread* grilla) const;

private:
    const clsTarifa* Default(const QString& calidad) const;

    std::vector<std::unique_ptr<clsTarifa>> m_tarifas;
    std::vector<QString> m_claves;
    QHash<QString, clsTarifa*> m_porClave;
};
