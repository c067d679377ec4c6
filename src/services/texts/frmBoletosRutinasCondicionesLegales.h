#pragma once
// "Condiciones Legales": one row per company with the legal conditions its
// tickets print and who created and last changed them; the editor opens on
// the row to add, modify or read the text. Without the fare-type
// modification right (mode "C") the list only reads.

#include "ui/Ventana.h"

class ListaCatalogo;
class QLabel;
class QPushButton;
class vaSpread;

class frmBoletosRutinasCondicionesLegales : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString TipoDeOperacion MEMBER TipoDeOperacion)
public:
    explicit frmBoletosRutinasCondicionesLegales(QWidget* padre = nullptr);
    ~frmBoletosRutinasCondicionesLegales() override;

    QString Empresa;
    QString TipoDeOperacion;

    vaSpread* grCondicionesLegales;
    QLabel* lblBusqueda;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdVolver;

    void CargarGrilla();
    void ModificarCondicion();
    void ConsultarCondicion();
    bool SoloConsulta() const;

protected:
    bool Form_Load() override;

private:
    void UbicarColumnas();
    void FormatearGrilla();
    // The editor on the active row; true when it saved.
    bool AbrirEditor(bool consultar);

    ListaCatalogo* Lista;
    int m_colEmpresa = 0, m_colTexto = 0, m_colAltaUsuario = 0, m_colAltaFecha = 0, m_colModifUsuario = 0,
        m_colModifFecha = 0;
};
