#pragma once
// "Personal Preasignado": the crew pre-assigned to a service model, driver 1,
// driver 2 and hostess, each chosen from the staff of a company that may not
// be the model's. The current crew shows beside the choices; "&Aceptar"
// stores the three roles in one text and closes. The model editor opens it
// with ModeloEmpresa and ModeloCodigo and reads nothing back.

#include <QString>
#include <array>

#include "ui/Ventana.h"

class CuadroCombo;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmModelosPreasignarPersonal : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ModeloEmpresa MEMBER ModeloEmpresa)
    Q_PROPERTY(QString ModeloCodigo MEMBER ModeloCodigo)
public:
    explicit frmModelosPreasignarPersonal(QWidget* padre = nullptr);
    ~frmModelosPreasignarPersonal() override;

    QString ModeloEmpresa;
    QString ModeloCodigo;

    // The roles, in the order of the save: driver 1, driver 2, hostess.
    enum Rol { Conductor1, Conductor2, Azafata, CantidadRoles };

    CuadroCombo* cmbEmpresasConductor1;
    CuadroCombo* cmbEmpresasConductor2;
    CuadroCombo* cmbEmpresasAzafata;
    CuadroCombo* cmbConductor1;
    CuadroCombo* cmbConductor2;
    CuadroCombo* cmbAzafata;
    QPushButton* cmdEmpresasConductor1;
    QPushButton* cmdEmpresasConductor2;
    QPushButton* cmdEmpresasAzafata;
    QPushButton* cmdConductor1;
    QPushButton* cmdConductor2;
    QPushButton* cmdAzafata;
    QGroupBox* fraFueraLinea;
    QLabel* lblConductor1;
    QLabel* lblEmpresaConductor1;
    QLabel* lblConductor2;
    QLabel* lblEmpresaConductor2;
    QLabel* lblAzafata;
    QLabel* lblEmpresaAzafata;
    QPushButton* cmdAlta;
    QPushButton* cmdCancelar;

    // The code before the text's first blank must be an item, which is then
    // selected; an empty text passes, an empty list does not.
    bool ValidarCombo2(QComboBox* combo);

    // What the save sends for a role: the chosen person, -1 for none.
    int PersonaElegida(Rol rol) const;
    // Another person chosen for a role than the one loaded.
    bool HayCambiosSinGuardar() const override;
    int ModeloId() const { return m_modeloId; }

protected:
    bool Form_Load() override;

private:
    struct Partes {
        CuadroCombo* empresa;
        CuadroCombo* personal;
        QLabel* nombre;
        QLabel* empresaActual;
        const char* procedimiento;
        const char* codigo;
    };
    Partes De(Rol rol) const;
    void CargarDiseno();
    void CargarEmpresas();
    void CargarActual(Rol rol, bool conFila);
    void ElegirInicial(Rol rol);
    // The staff the role's combo lists: those of that company (nothing when it lists them already).
    void CargarPersonal(Rol rol, int empresaId);
    void SalirEmpresa(Rol rol);
    void Grabar();

    int m_modeloId = -1;
    int m_empresaId = -1;
    int m_usuarioId = -1;
    std::array<int, CantidadRoles> m_empresaCargada{-1, -1, -1};
    std::array<int, CantidadRoles> m_personaCargada{-1, -1, -1};
    std::array<int, CantidadRoles> m_empresaListada{-1, -1, -1};
    std::array<bool, CantidadRoles> m_cambiado{};
    bool m_cargando = false;
};
