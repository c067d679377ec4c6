#pragma once
// "Asignación de Conductores": chooses the person for one seat of one service
// (driver 1, driver 2 or the hostess), or with Parejas a fixed pair for both
// driver seats. It lists the candidates of one company with their day states
// around the departure, warns when the person is on another service then or
// is not in the default state, asks for confirmation and assigns; for the
// off-line service editor (FormLlamador 4) it only hands the choice back.
// It answers by writing into its caller (Exito, and the editor's seat) and
// unloads itself after a success or a cancel.
//
//   auto v = RegistroVentanas::Crear("frmChoferesAsignar", this);
//   v->Fijar("ServicioFueraDeLinea", true).Fijar("ChoferAzafata", 0).Fijar("LegajoOtroConductor", "1002")
//       .Fijar("EmpresaOtroConductor", "ZOL").Fijar("FechaSalida", "19/12/2026 07:30").Fijar("FormLlamador", 4);
//   Plataforma::MostrarModal(v.get());   // then this window's EmpresaConductor1 ... and Exito

#include <QString>

#include "ListaCandidatos.h"
#include "crew/DialogoAsignacion.h"
#include "ui/clsGrilla.h"

class ComboEmpresaCandidatos;
class CuadroCombo;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmChoferesAsignar : public DialogoAsignacion {
    Q_OBJECT
    Q_PROPERTY(int FormLlamador MEMBER FormLlamador)
    Q_PROPERTY(int ChoferAzafata MEMBER ChoferAzafata)
    Q_PROPERTY(bool ServicioFueraDeLinea MEMBER ServicioFueraDeLinea)
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString EmpresaSeleccionada MEMBER EmpresaSeleccionada)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString FechaSalida MEMBER FechaSalida)
    Q_PROPERTY(QString CodigoCamino MEMBER CodigoCamino)
    Q_PROPERTY(QString Interno MEMBER Interno)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
    Q_PROPERTY(QString LegajoOtroConductor MEMBER LegajoOtroConductor)
    Q_PROPERTY(QString EmpresaOtroConductor MEMBER EmpresaOtroConductor)
    Q_PROPERTY(bool Parejas MEMBER Parejas)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmChoferesAsignar(QWidget* padre = nullptr);
    ~frmChoferesAsignar() override;

    // FormLlamador: who receives the answer.
    enum QuienLlama { ServiciosEnVenta = 0, GrillaServicios = 1, GrillaPersonal = 2, GrillaUnidades = 3, OtrosServicios = 4 };
    // ChoferAzafata: the seat.
    enum Asiento { Chofer1 = 0, Chofer2 = 1, Azafata = 2 };

    int FormLlamador = ServiciosEnVenta;
    int ChoferAzafata = Chofer1;
    bool ServicioFueraDeLinea = false;
    QString EmpresaServicio, CodigoServicio, FechaSalida, CodigoCamino, Interno, Chasis;
    QString LegajoOtroConductor, EmpresaOtroConductor;
    QString EmpresaSeleccionada;  // the company the caller accepted last: the candidates' company
    bool Parejas = false;
    bool Exito = false;   // the last answer, also written into the caller

    void CargarCandidatos();
    // "&Aceptar", Enter and a double click on a candidate: the answer given.
    bool Aceptar();
    void Cancelar();
    void cmdEstados_Click();

    clsGrilla Busqueda;
    ListaCandidatos Candidatos;

    QFrame* SSFrame1;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QPushButton* cmdEstados;
    QPushButton* B_Agregar;
    QPushButton* B_Cancelar;
    QFrame* fraPersonal;
    vaSpread* grdConductores;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    vaSpread* grdEstados;

protected:
    bool Form_Load() override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void CargarDiseno();
    QDateTime Salida() const;
    bool AceptarPersona();
    bool AceptarPareja();
    bool Asignar(const ListaCandidatos::Candidato& elegido);
    bool VerSolapados(const ListaCandidatos::Candidato& elegido);
    bool VerSolapadosPareja(const ListaCandidatos::DosConductores& par);
    // Back from an overlap view to the list.
    void MostrarLista(bool lista);
    void Responder(bool exito);
    void Terminar();

    ComboEmpresaCandidatos* m_empresa = nullptr;
};
