#pragma once
// "Unidades": the bus register. The buses of the company in the combo, all,
// the available ones, those not available or one by its number, marked when
// they have a pending alarm; from the active row the user changes the bus's
// state, traffic head or line, asks for its position and sees its seat map,
// and opens the company's alarms, tachograph cards, road-authority cards and
// seat maps. Opened modally by the main window without properties.

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class DialogoDatoMicro;
class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class vaSpread;

class FrmMicros : public Ventana {
    Q_OBJECT
    // Written by the state dialog: True after it saved, False after a confirmed cancel.
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit FrmMicros(QWidget* padre = nullptr);
    ~FrmMicros() override;

    bool Exito = false;
    // 0 none (a bus number is searched), 1 all, 2 available, 3 not available.
    int OpcionFiltro = 1;
    bool GPSHabilitado = false;

    // The filter letter of the filter choice: "T", "D", "N" or empty.
    QString SeleccionOpcion() const;
    // "&Buscar/Refrescar".
    void BuscarMicros();

    QFrame* SSFrame1;
    QFrame* P_AgeTip;
    QFrame* SSFrame2;
    QFrame* panBusqueda;
    QFrame* fraPermisos;
    CuadroCombo* cmbEmpresa;
    CuadroCombo* Co_IntNro;
    QRadioButton* B_Todo[4]; // 1 "T&odos", 2 "&Disponibles", 3 "&No disponibles"
    vaSpread* Gr_MaeMic;
    QLabel* lblBusqueda;
    QPushButton* B_Buscar;
    QPushButton* B_EstMic;
    QPushButton* cmdAsignarCabecera;
    QPushButton* cmdAsignarLinea;
    QPushButton* cmdTacografoVencimiento;
    QPushButton* cmdVincular;
    QPushButton* B_ComMic;
    QPushButton* cmdActPlanoMicro;
    QPushButton* cmdOrganismoAsignar;
    QPushButton* cmdAlarmas;
    QPushButton* B_Plano;
    QPushButton* cmdConsultar;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdSalir;

    // The popup of the grid, with its entries in order: state, comment,
    // tachograph cards, alarms, seat map, position.
    QMenu* MnMenu;
    enum Entrada { ModifEstado, Comentario, Tacografos, Alarmas, ConsultarPlano, ConsultarGPS, CantidadEntradas };
    QAction* MnEntradas[CantidadEntradas];

protected:
    bool Form_Load() override;

private:
    void CargarInternos();
    void VaciarGrilla();
    void HabilitarMenu(bool habilitado);
    void EmpresaEscrita();
    void EmpresaElegida();
    // The company combo names a company of its list; else the message, and
    // the combo is emptied and takes the focus.
    bool EmpresaAceptada();
    // The commands that act on a bus need a company and a row.
    bool FilaValida();
    QString Columna(const char* nombre) const;

    void ModificarEstado();
    void AsignarCabecera();
    void AsignarLinea();
    // The traffic-head or line dialog on the bus of the active row.
    void MostrarDatoMicro(DialogoDatoMicro& dialogo);
    void ConsultarPosicion();
    void AbrirAlarmas();
    void VerPlano();
    void AbrirTacografos();
    void AbrirOrganismosViales();
    void AbrirPlanos();

    QButtonGroup* m_opciones;
    clsGrilla m_busqueda;
    bool m_menuHabilitado = false;
};
