#pragma once
// The service qualities of a company (Empresa, the full combo text), each
// with the swatch of its colour: add and modify them in the quality editor.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmCalidades : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmCalidades(QWidget* padre = nullptr);

    QString Empresa;
    bool Exito = false;

    vaSpread* GR_MaeCal;
    QPushButton* B_CalAgr;
    QPushButton* B_CalMod;
    QPushButton* B_CalVol;

    // The colour of a quality's colour number (R + 256 G + 65536 B).
    static QColor ColorDeNumero(qint64 numero);
    void CargarCalidades();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PintarColores();
    void AbrirEditor(bool modificar);
    QString CodigoCalidadSeleccionada() const;
};
