// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_info.h"

#include <QCoreApplication>
#include <QVariant>

namespace lottavo {

void applyVersionInfo() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kVersionInfo.productName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kVersionInfo.productName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersionInfo.fileVersion));
    // The static setters work before an application object exists; the description is a property
    // of the instance, so without one it is skipped.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->setProperty("applicationDescription",
                                 QString::fromLatin1(kVersionInfo.fileDescription));
    }
}

}  // namespace lottavo
