#pragma once
// What the international and the off-line passenger-list headers share: the
// service they are opened for with their host and permission, the manifest's
// bus, route and crew fields with their opening and their load from the
// stored header, the head countries read on loading, and the bus the chassis
// number brings. Each header makes the fields in its own layout.

#include <functional>

#include "ui/Ventana.h"

struct CamposTripulante;
namespace Tripulacion {
struct Cabecera;
}
class CuadroCombo;
class Llamada;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class fpDateTime;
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
    fpText* fpNacion;
    fpDateTime* fpConFecha;
    fpDateTime* fpHoraCabecera;
    fpText* fpSalidaDe;
    fpText* fpEntradaA;
    fpText* fpPor;
    QLineEdit* txtConsignadoA;
    // Per crew member: drivers 1 to 3, then the auxiliary (index 3).
    CuadroCombo* cmbTipoDoc[4];
    CuadroCombo* cmbSexo[4];
    fpText* fpDoc[4];
    CuadroCombo* cmbNacionalidad[4];
    CuadroCombo* cmbPaisResidencia[4];
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    // The host's buttons: the traffic pair (host 1), or the window's own
    // pair with the entry/exit cards (host 2).
    QFrame* fraBotones;
    QFrame* panFondo;
    QPushButton* cmdImprimirVisas;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
    QPushButton* cmdTraficoAceptar;
    QPushButton* cmdTraficoCancelar;

    // The fields of a crew member (0 to 2 the drivers, 3 the auxiliary).
    virtual CamposTripulante Tripulante(int miembro) const = 0;
    // Stores the header; true when the server took it.
    virtual bool GrabarCabecera() = 0;
    // The crew's entry/exit cards.
    virtual void ImprimirTarjetasES() = 0;
    // The chassis number typed brings the bus's domain, fleet number and engine.
    void CargarDatosChasis();
    // The country's code for the entry/exit cards; empty when it has none.
    QString ObtenerCodigoPaisInt(const QString& codigo);
    // Opens the header window of class `clase` for a service over `llamador`, modally.
    static void Abrir(Ventana* llamador, const char* clase, const QString& empresa, const QString& servicio, const QString& fecha,
                      bool permiso, int aplicacionExistente, const QString& rutinaVisaBrasil);

protected:
    using Ventana::Ventana;
    // The service's departure as shown (dd/MM/yyyy HH:mm), and appended to a
    // call as a date when Fecha reads as one, else as its text.
    QString FechaMostrada() const;
    Llamada& ConSalida(Llamada& llamada) const;
    // The card button, the window's own pair (in the order it shows them) and
    // the traffic pair, tied to the save, the closing and the cards; the
    // chassis number tied to its lookup.
    void CrearComandos(bool volverPrimero);
    // A refused save keeps the window and what was typed.
    void Aceptar();
    // The opening: centred, the host's buttons (no cards with the traffic
    // pair), the text and date fields set up, and the service shown.
    void PrepararApertura(std::initializer_list<fpText*> textos, std::initializer_list<fpDateTime*> fechas);
    // Reads the stored header, the load's next result; false when none came.
    bool LeerCabecera();
    // The bus, the route data and the crew from the stored header's row; the
    // document number trimmed or as stored.
    void MostrarManifiesto(bool recortarDocumento);
    // Reads the head countries from the load's next result, `extra` reading
    // more of its row, then passes the results left.
    void CargarPaisesCabecera(const std::function<void()>& extra = {});
    // The header the crew's cards print with, offering these two countries.
    Tripulacion::Cabecera CabeceraTarjetas(const QString& opcion1, const QString& opcion2) const;
    // Enables or disables the text fields and lists inside `marco`.
    static void HabilitarEdicion(QWidget* marco, bool habilitado);
};
