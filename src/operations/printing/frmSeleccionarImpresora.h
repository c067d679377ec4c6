#pragma once
// The printer chooser: the installed printers, the one picked becomes the
// program's printer at once (and the user's default when accepted), and the
// number of copies from 1 to 9.

#include "ui/Ventana.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmSeleccionarImpresora : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int NroCopias READ NroCopias)
    Q_PROPERTY(bool Cancelacion READ Cancelacion)
public:
    explicit frmSeleccionarImpresora(QWidget* padre = nullptr);

    int NroCopias() const { return m_nroCopias; }
    bool Cancelacion() const { return m_cancelacion; }
    // Makes the printer the user's default; false, after the message, when it could not.
    bool Establecer_Impresora(const QString& nombre);

    QString ImpresoraPorDefecto;

    QGroupBox* fraImpresora;
    QComboBox* cboNombreImpresora;
    QLabel* lblEstadoDetalle;
    QLabel* lblPuertoDetalle;
    QGroupBox* fraCopias;
    QLineEdit* txtCopias;
    QScrollBar* VScroll1;
    QPushButton* cmdPropiedades;
    QPushButton* cmdCancelar;
    QPushButton* cmdAceptar;

    void cboNombreImpresora_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdPropiedades_Click();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostrarPuerto();
    int FiltrarDigito(int tecla);

    int m_nroCopias = 0;
    bool m_cancelacion = false;
};
