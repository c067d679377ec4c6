#pragma once
// What the international and the off-line passenger-list headers share: the
// service they are opened for with their host and permission, the head
// countries read on loading, and the bus the chassis number brings.

#include <functional>

#include "ui/Ventana.h"

class Llamada;
class fpText;

class CabeceraPasajeros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool PermisoPasajeroInt MEMBER PermisoPasajeroInt)
    Q_PROPERTY(int AplicacionExistente MEMBER AplicacionExistente)
    Q_PROPERTY(QString RutinaVisaBrasil MEMBER RutinaVisaBrasil)
public:
    QString Empresa, Servicio, Fecha;
    bool PermisoPasajeroInt = false;
    int AplicacionExistente = 1;
    QString RutinaVisaBrasil;
    QString CodigoPaisCabeceraOrigen, CodigoPaisCabeceraDestino, PaisCabeceraOrigen;

    fpText* fpDominio;
    fpText* fpInterno;
    fpText* fpChasisNro;
    fpText* fpMotorNro;

    // The chassis number typed brings the bus's domain, fleet number and engine.
    void CargarDatosChasis();
    // Opens the header window of class `clase` for a service over `llamador`, modally.
    static void Abrir(Ventana* llamador, const char* clase, const QString& empresa, const QString& servicio, const QString& fecha,
                      bool permiso, int aplicacionExistente, const QString& rutinaVisaBrasil);

protected:
    using Ventana::Ventana;
    // The service's departure as shown (dd/MM/yyyy HH:mm), and appended to a
    // call as a date when Fecha reads as one, else as its text.
    QString FechaMostrada() const;
    Llamada& ConSalida(Llamada& llamada) const;
    // Reads the head countries from the load's next result, `extra` reading
    // more of its row, then passes the results left.
    void CargarPaisesCabecera(const std::function<void()>& extra = {});
    // Enables or disables the text fields and lists inside `marco`.
    static void HabilitarEdicion(QWidget* marco, bool habilitado);
};
