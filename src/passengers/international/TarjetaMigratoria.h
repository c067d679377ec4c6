#pragma once
// The entry/exit card printer ("tarjetas de E/S") of crews and passengers:
// the cards of a run are gathered one record at a time and printed, in the
// layout of the country and card model chosen, to a PDF document that is
// opened for the user once the last run of a print has been added.

#include <QList>
#include <QString>
#include <QStringList>

// One card: a person's identity data and the trip's origin country.
struct RegistroTarjeta {
    QString ApellidoNombre, Asiento, DocumentoNumero, TipoDocumento, DocumentoNumero2, TipoDocumento2, FechaNacimiento,
        Nacionalidad, CodigoPaisIntNacionalidad, Sexo, PaisResidencia, CodigoPaisIntPaisResidencia, Empresa, Servicio,
        PaisDestinoOrigen, CodigoPaisDestinoOrigen;
};

class TarjetaMigratoria {
public:
    QString Pais;
    QString TarjetaESModelo;

    // Whether cards can be printed for a country text ("AR Argentina"):
    // Argentina, Brazil and Uruguay have cards.
    static bool ValidarPais(const QString& pais);
    // The layout of a country's card model: "4" Argentina, "1" and "3" the
    // Brazilian models 1 and 2, "2" Uruguay; empty when there is none.
    static QString Formato(const QString& pais, const QString& modelo);

    void LimpiarBoletos() { m_boletos.clear(); }
    void AgregarBoleto(const RegistroTarjeta& registro) { m_boletos << registro; }
    int Cantidad() const { return int(m_boletos.size()); }
    // Adds the cards of the list in a layout; the last run writes the
    // document and opens it. False when it cannot be written.
    bool ImprimirVisas(const QString& formato, bool ultimaCorrida);

    // The document written by the last print; tests set where it goes.
    static inline QString ArchivoSalida;
    static inline bool AbrirAlTerminar = true;
    // Every card printed since the document was started: layout, country, model and name.
    const QStringList& Impresas() const { return m_impresas; }

private:
    struct Pagina {
        QString formato, pais, modelo;
        RegistroTarjeta registro;
    };
    QList<RegistroTarjeta> m_boletos;
    QList<Pagina> m_paginas;
    QStringList m_impresas;
};
