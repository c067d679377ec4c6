#pragma once
// "Grupo de Agencias": adds (TipoOperacion 0) or modifies (1, CodigoGrupo)
// one agency group of a company: its description, colour and member
// agencies. It writes the list's Exito.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QCheckBox;
class QColorDialog;
class QLabel;
class QPushButton;
class fpLongInteger;
class fpText;
class vaSpread;

class frmAgenciasGruposABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString CodigoGrupo MEMBER CodigoGrupo)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmAgenciasGruposABM(QWidget* padre = nullptr);

    QString CodigoGrupo;
    int TipoOperacion = 0;
    QString Empresa;

    qint64 Color() const { return m_color; }
    void SeleccionarColor();
    void Aceptar();

    QLabel* lblTitulo;
    fpLongInteger* fpGrupo;
    fpText* fpDescripcion;
    QPushButton* cmdSeleccionarColor;
    QLabel* lblEjemplo;
    QLabel* lblColor;
    QColorDialog* CommonDialog1;
    vaSpread* grdAgencias;
    QCheckBox* chkSeleccionar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void CargarAgencias();
    void CargarGrupo();
    void PintarEjemplo();
    void FijarExito(bool exito);

    qint64 m_color = -1;
    bool m_guarda = false;
    clsGrilla m_busqueda;
};
