#pragma once
// The stand-in of a window whose own code is not in this version yet: the
// class name, caption and permission subsystem its callers rely on, a line
// that says so, Design answering true, the properties callers set (recorded
// in order, for the tests) and the result flags it writes, false unless a
// test queues the values it should answer.

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include "Ventana.h"

struct DescripcionPendiente {
    const char* Clase;
    const char* Titulo;
    const char* Tag = "";               // the permission subsystem, when it has one
    bool Centrar = false;
    QStringList Resultados = {};        // flags of its own (Exito, Cancelo, ...)
    QStringList ResultadosLlamador = {}; // flags it writes into its caller
};

class VentanaPendiente : public Ventana {
    Q_OBJECT
public:
    VentanaPendiente(const DescripcionPendiente& descripcion, QWidget* padre = nullptr);
    ~VentanaPendiente() override;

    bool Design() override;

    // What a test reads of each stand-in that was created, in order.
    struct Apertura {
        QString Clase;
        QList<QPair<QString, QVariant>> Propiedades;
        bool Design = false;
        bool Mostrada = false;
    };
    static const QList<Apertura>& Aperturas();
    // The flags the next stand-in of that class answers (its own and its caller's).
    static void Responder(const QString& clase, const QVariantMap& resultados);
    static void Limpiar();

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    Apertura& MiApertura();
    void EscribirResultados();

    DescripcionPendiente m_descripcion;
    qsizetype m_apertura = -1;
    QVariantMap m_respuesta;
    bool m_escrita = false;
};
