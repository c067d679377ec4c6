#pragma once
// The conditions-of-use document with accept / do-not-accept. A document that
// cannot be found lets the user go on with "Cerrar".

#include "ui/Ventana.h"

class QPushButton;
class QRadioButton;
class QTextBrowser;

class frmZolmCondiciones : public Ventana {
    Q_OBJECT
public:
    explicit frmZolmCondiciones(QWidget* padre = nullptr);

    QString DocumentoHTML;
    QString CondicionId;
    // Only shows the document: no options, only "&Cerrar".
    bool VerCondiciones = false;
    bool CondicionesAceptadas() const { return m_aceptadas; }
    static bool FileExists(const QString& ruta);

    QTextBrowser* WebBrowser1;
    QRadioButton* optAceptar;
    QRadioButton* optNoAceptar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdError;

protected:
    bool Form_Load() override;

private:
    bool RegistrarAceptacion();
    bool m_aceptadas = false;
};
