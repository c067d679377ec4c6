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
    // The bus's fleet number (Brazilian models 3 and 4).
    QString NumeroInterno;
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

    // The default country of a card for a header country code: "UR" is
    // offered as "UY" on the networked sales system's server.
    static QString PaisPredeterminado(const QString& codigo, const QString& servidor);
    // The networked sales system's server (setting TarjetasES/ServidorVentasRed of the INI file).
    static QString ServidorVentasRed();
    // The second card is printed by default between Argentina and Brazil.
    static bool SegundaTarjetaPredeterminada(const QString& origen, const QString& destino);
    // What is asked before n cards per chosen country are printed.
    static QString Confirmacion(int n, bool opcion1, bool opcion2, const QString& pais1, const QString& modelo1,
                                const QString& pais2, const QString& modelo2);

    void LimpiarBoletos() { m_boletos.clear(); }
    void AgregarBoleto(const RegistroTarjeta& registro) { m_boletos << registro; }
    int Cantidad() const { return int(m_boletos.size()); }
    const QList<RegistroTarjeta>& Boletos() const { return m_boletos; }
    // Cards added by a run that was not the last and not written yet.
    bool Pendientes() const { return !m_paginas.isEmpty(); }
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
