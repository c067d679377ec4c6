#pragma once
// "Selección de Personal": picks one staff member of a company by file
// number (Enter searches; several matches open the grid of candidates).
// "Aceptar" hands back the person's company, file number, name and id.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpText;

class frmSeleccionaPersonal : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Legajo READ LeerLegajo)
    Q_PROPERTY(QString NombreApellido READ LeerNombre)
    Q_PROPERTY(QString Id READ LeerId)
public:
    explicit frmSeleccionaPersonal(QWidget* padre = nullptr);

    QString Empresa;
    QString LeerLegajo() const { return m_legajo; }
    QString LeerNombre() const { return m_nombre; }
    QString LeerId() const { return m_id; }

    CuadroCombo* cboEmpresaLegajo;
    QPushButton* cmdEmpresas;
    fpText* txtLegajo;
    QLabel* lblLegajo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Buscar();
    void Aceptar();
    void Cancelar();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void OlvidarEncontrado();
    QString m_legajo, m_nombre, m_id;
    QString m_encontradoNombre, m_encontradoEmpresa, m_encontradoLegajo, m_encontradoId;
};
