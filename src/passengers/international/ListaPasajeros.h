#pragma once
// What the international and the off-line passenger lists share: the
// service they are opened for with their host and permission, the service's
// labels, the passenger grid, and the host's buttons (the traffic trio for
// host 1, the window's own trio for host 2) with what they do: "&Aceptar"
// saves and closes, "&Imprimir" prints, "&Cancelar" closes.

#include <QPointer>
#include <QString>

#include "ui/Ventana.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class ListaPasajeros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(int AplicacionExistente MEMBER AplicacionExistente)
    Q_PROPERTY(bool PermisoPasajerosInt MEMBER PermisoPasajerosInt)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
public:
    QString Empresa, Servicio, Fecha;
    int AplicacionExistente = 1;
    bool PermisoPasajerosInt = false;
    QPointer<QObject> ObjetoCrystal;

    QGroupBox* fraDatosCab = nullptr;
    QLabel* lblEmpresa = nullptr;
    QLabel* lblServicio = nullptr;
    QLabel* lblFecha = nullptr;
    vaSpread* grdPasajeros = nullptr;
    QFrame* fraBotones = nullptr;
    QPushButton* cmdTraficoAcepta = nullptr;
    QPushButton* cmdTraficoImprimir = nullptr;
    QPushButton* cmdTraficoCancelar = nullptr;
    QFrame* panFondo = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    using Ventana::Ventana;

    // The header frame and the service's framed labels.
    void CrearCabecera();
    // The grid and both trios of buttons, each trio laid out in its frame.
    void CrearGrilla();
    // The service in its labels, the departure as dd/MM/yyyy HH:mm.
    void MostrarServicio(const QDateTime& salida);

    // "&Aceptar": the save; true when the list may close.
    virtual bool Aceptar() = 0;
    virtual void Imprimir(QPushButton* boton) = 0;
};
