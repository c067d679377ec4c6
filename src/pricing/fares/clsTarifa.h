#pragma once
// One fare of a dated service, stretch and agency: of one seat quality, one
// payment form (blank: every form) and one entity (blank: the general fare).
// The two return legs are kept as differences from the one-way value.

#include <QString>

#include "platform/Importe.h"

class clsTarifa {
public:
    Importe TarifaAbierto;
    Importe TarifaVueltaAbierta;  // open-return value minus the one-way value
    Importe TarifaVuelta;         // round-trip value minus the one-way value
    Importe TarifaIda;
    bool TarifaAbiertoP = false;  // the value comes from a promotion
    bool TarifaVueltaAbiertaP = false;
    bool TarifaVueltaP = false;
    bool TarifaIdaP = false;
    QString Entidad;
    QString EntidadDescripcion;
    QString FormaDePago;
    QString FormaDePagoDescripcion;
    QString Calidad;
    QString CalidadDescripcion;
    QString CalidadColor;         // a colour number (R + 256 G + 65536 B) as text
    bool TarifaDefault = false;   // the default fare of its quality
    QString CalidadLegal;
    QString CalidadLegalDescripcion;
    // The general round-trip discount.
    Importe DGIVValor;
    QString DGIVTipo() const { return m_dgivTipo; }
    void SetDGIVTipo(const QString& tipo) { m_dgivTipo = PrimerCaracter(tipo); }
    Importe DGIVRedondeoCantidad;
    qint32 DGIVRedondeoTipo = 0;
    QString DGIVAplicaA() const { return m_dgivAplicaA; }
    void SetDGIVAplicaA(const QString& aplicaA) { m_dgivAplicaA = PrimerCaracter(aplicaA); }
    Importe TarifaMinimaKm;

private:
    // The first character, or a blank for an empty text.
    static QString PrimerCaracter(const QString& texto) { return texto.isEmpty() ? QStringLiteral(" ") : texto.left(1); }

    QString m_dgivTipo = QStringLiteral(" ");
    QString m_dgivAplicaA = QStringLiteral(" ");
};
